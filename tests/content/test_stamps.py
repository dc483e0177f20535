from support import ContentTest

from tools.content.stamps import Stamp


class StampTest(ContentTest):
    def test_a_step_runs_again_after_any_change(self):
        def ran(settings=False):
            stamp = Stamp("step", [self.root / "content/art"], [self.root / "content/out"], settings)
            stamp.renew()
            return stamp.stale

        self.write("out/a.dat", "")
        self.assertEqual([ran(), ran()], [True, False])
        self.write("art/new.py", "")
        self.assertEqual([ran(), ran()], [True, False])
        (self.root / "content/out/a.dat").unlink()
        self.assertEqual([ran(), ran(), ran(settings=True)], [True, False, True])
