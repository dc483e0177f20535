from support import ContentTest

from tools.content import errors, text


class TextTest(ContentTest):
    def test_packing(self):
        self.write("text/a.toml", '[text]\n"一\\n二 " = "One\\nTwo"\n"<0>\\t円" = "$\\t<0>"\n[softkey]\n"ﾒﾆｭｰ" = "Menu"')
        self.build()
        self.assertEqual(self.entries("xls")["text.txt"].decode(), "一\\n二 \tOne\\nTwo\n<0>\\t円\t$\\t<0>")
        self.assertEqual(self.entries("xls")["softkey.txt"].decode(), "ﾒﾆｭｰ\tMenu")

    def test_faults(self):
        self.write("text/a.toml", '[text]\n"海" = "Sea"')
        for row, message in [('"海" = "Sea"', '2: error: "海": duplicate key: it is already at content/text/a.toml:2'),
                             ('"山" = "Hill"\n"山" = "Peak"', "3: error: 山: duplicate key"),
                             ('"<0>と<1>" = "<0> and <0>"', '2: error: "<0>と<1>": the key has the placeholders'),
                             ('"山" = "Hill\\r"', '2: error: "山": cannot hold a carriage return')]:
            with self.subTest(message):
                self.write("text/b.toml", f"[text]\n{row}")
                self.assertIn(f"content/text/b.toml:{message}", self.failure())

    def test_untranslated_literals(self):
        self.write("text/a.toml", '[text]\n"海" = "Sea"\n"上<br>下" = "Up<br>down"\n"<co=0,112,255>青" = "<co=0070ff>Blue"')
        self.write("../src/framework/lang/builtin_texts.inc", '{"はい", "Yes"},')
        self.write("../src/game/a.cpp", r'''
            Draw("海", "はい", "上\n"  // "注釈"
                 "下", "<co=0070FF>青</co>", "海\tはい", "★", '"', 1'000, "一");
            Log::Info("記録" +
                      "記録");
            Join("片",
                 "片");  // untranslated: fragments
            // untranslated: a list of letters
            const char* LETTERS[] = {"あ",
                                     "い"};
            Draw("二",
                 "無",  // untranslated: never shown
                 R"(三)");
        ''')
        for lenient in (False, True):
            report = errors.Report(lenient)
            text.check_literals(self.root, text.load(self.root, report), report)
            found, other = (report.warnings, report.errors) if lenient else (report.errors, report.warnings)
            self.assertEqual([(line.split(":")[1], line.split('"')[1]) for line in found],
                             [("2", "一"), ("10", "二"), ("12", "三")])
            self.assertEqual(other, [])
