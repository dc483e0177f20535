/*
 * Reads the program's settings from two TOML files, the shipped one first and then the player's,
 * which overrides it except for the keys. FieldsOf ties each dotted name to the place in a
 * Settings object that it fills, and FileReader checks each entry against that table and writes it
 * through the pointer. Load runs both files and checks that the keys are complete; Get keeps the
 * result for each pair of files. Bad input ends in a SettingsError that names the file and, for a
 * faulty entry, the line.
 */
#include "platform/engine/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/engine/files.h"
#include "platform/engine/paths.h"

namespace platform {
namespace {

struct KeyField {
  Settings::Key* key;
  size_t size;  ///< In bytes.
};

// The type of the target decides what a file may give: a text, true or false, or hexadecimal
// digits.
struct Field {
  std::string_view name;
  std::variant<std::string*, bool*, KeyField> target;
};

// The pointers lead into `settings`, which must stay in place while the table is used. A new
// setting needs a line here, or files that name it are refused.
std::vector<Field> FieldsOf(Settings& settings) {
  auto& [hosts, ids, keys, unlocks] = settings;
  return {
      {"hosts.server", &hosts.server},
      {"hosts.server_dev", &hosts.serverDev},
      {"hosts.common", &hosts.common},
      {"hosts.common_dev", &hosts.commonDev},
      {"hosts.payment", &hosts.payment},
      {"hosts.payment_test", &hosts.paymentTest},
      {"hosts.club_japanese", &hosts.clubJapanese},
      {"hosts.club_english", &hosts.clubEnglish},
      {"hosts.package", &hosts.package},
      {"hosts.portal", &hosts.portal},
      {"hosts.analytics", &hosts.analytics},
      {"hosts.terms_japanese", &hosts.termsJapanese},
      {"hosts.terms_english", &hosts.termsEnglish},
      {"hosts.purchase_terms", &hosts.purchaseTerms},
      {"hosts.purchase_help", &hosts.purchaseHelp},
      {"ids.tracking", &ids.tracking},
      {"ids.analytics", &ids.analytics},
      {"ids.analytics_install", &ids.analyticsInstall},
      {"ids.analytics_language", &ids.analyticsLanguage},
      {"ids.banner_ad", &ids.bannerAd},
      {"ids.interstitial_ad", &ids.interstitialAd},
      {"ids.store_public_key", &ids.storePublicKey},
      {"keys.record", KeyField{&keys.record, 52}},
      {"keys.send", KeyField{&keys.send, 44}},
      {"keys.receive", KeyField{&keys.receive, 44}},
      {"keys.exchange_send", KeyField{&keys.exchangeSend, 44}},
      {"keys.exchange_receive", KeyField{&keys.exchangeReceive, 44}},
      {"keys.request", KeyField{&keys.request, 3}},
      {"keys.share_code", KeyField{&keys.shareCode, 6}},
      {"unlocks.fast_speed", &unlocks.fastSpeed},
      {"unlocks.auto_battle", &unlocks.autoBattle},
      {"unlocks.event_capture", &unlocks.eventCapture},
  };
}

/// Empty when the text is not pairs of hexadecimal digits.
Settings::Key ParseHex(const std::string& text) {
  // "0aFF" gives the bytes 10 and 255. An empty text gives an empty key too, which AssignKey
  // refuses as well.
  if (text.size() % 2 != 0) return {};
  Settings::Key key(text.size() / 2);
  for (size_t i = 0; i < key.size(); ++i) {
    const char* digits = text.data() + 2 * i;
    if (std::from_chars(digits, digits + 2, key[i], 16).ptr != digits + 2) return {};
  }
  return key;
}

// A shipped file must exist and may set keys; a user file may be absent and may not.
enum class Origin { Shipped, User };

class FileReader {
 public:
  FileReader(const std::string& file, Origin origin, const std::vector<Field>& fields)
      : file_(file), origin_(origin), fields_(fields) {}

  void Read() const {
    const toml::table root = Parse();
    for (const auto& [sectionName, section] : root) {
      const toml::table* entries = section.as_table();
      if (entries == nullptr) Fail(section.source(), fmt::format("{} stands outside any section", sectionName.str()));
      // `server` under `[hosts]` becomes "hosts.server". A table nested deeper arrives as a value
      // and is refused by Assign.
      for (const auto& [name, value] : *entries) Assign(fmt::format("{}.{}", sectionName.str(), name.str()), value);
    }
  }

 private:
  toml::table Parse() const {
    try {
      const auto text = files::ReadText(file_);
      if (!text && origin_ == Origin::Shipped) throw SettingsError(file_ + ": the file is missing");
      // Reached without text only for the user's file, which then counts as empty.
      return toml::parse(text.value_or(""));
    } catch (const toml::parse_error& error) {
      Fail(error.source(), error.description());
    } catch (const std::system_error& error) {
      throw SettingsError(error.what());
    }
  }

  void Assign(const std::string& name, const toml::node& value) const {
    const auto field = std::ranges::find(fields_, name, &Field::name);
    // An unknown name is an error, so a misspelt setting does not go unnoticed.
    if (field == fields_.end()) Fail(value.source(), "there is no setting " + name);

    if (auto* const* flag = std::get_if<bool*>(&field->target)) {
      if (!value.is_boolean()) Fail(value.source(), name + " must be true or false");
      **flag = value.as_boolean()->get();
      return;
    }
    if (!value.is_string()) Fail(value.source(), name + " must be a quoted text");
    if (auto* const* text = std::get_if<std::string*>(&field->target)) {
      **text = value.as_string()->get();
    } else {
      AssignKey(name, value, std::get<KeyField>(field->target));
    }
  }

  void AssignKey(const std::string& name, const toml::node& value, const KeyField& field) const {
    if (origin_ == Origin::User) Fail(value.source(), name + " can only be set in the shipped file");
    *field.key = ParseHex(value.as_string()->get());
    // Tested before the length, since ParseHex returns an empty key for malformed text. A field of
    // 3 bytes takes exactly 6 digits.
    if (field.key->empty()) Fail(value.source(), name + " must be pairs of hexadecimal digits");
    if (field.key->size() != field.size) {
      Fail(value.source(), fmt::format("{} must be {} bytes long", name, field.size));
    }
  }

  [[noreturn]] void Fail(const toml::source_region& where, std::string_view what) const {
    throw SettingsError(fmt::format("{}:{}: {}", file_, where.begin.line, what));
  }

  // A reference, like the table below: the reader must not outlive what it was given.
  const std::string& file_;
  Origin origin_;
  const std::vector<Field>& fields_;
};

}  // namespace

const Settings& Settings::Get() {
  // A program settles on its folders before it asks; tests change them, and each folder has its own settings.
  static std::mutex mutex;
  static std::map<std::pair<std::string, std::string>, std::unique_ptr<const Settings>> loaded;
  std::pair files(paths::AssetFolder() + "/settings.toml", paths::DataFolder() + "/settings.toml");
  const std::scoped_lock lock(mutex);
  // Held by pointer and never removed, so references given out stay valid. If Load throws, the
  // entry stays null and the next call tries again.
  std::unique_ptr<const Settings>& settings = loaded[files];
  if (!settings) settings = std::make_unique<const Settings>(Load(files.first, files.second));
  return *settings;
}

Settings Settings::Load(const std::string& shippedFile, const std::string& userFile) {
  Settings settings;
  const std::vector<Field> fields = FieldsOf(settings);
  FileReader(shippedFile, Origin::Shipped, fields).Read();
  // Checked before the user's file is read, as that cannot supply keys. Other settings may be left
  // out and keep what Settings starts with.
  for (const Field& field : fields) {
    const auto* key = std::get_if<KeyField>(&field.target);
    if (key != nullptr && key->key->empty())
      throw SettingsError(fmt::format("{}: {} is missing", shippedFile, field.name));
  }
  FileReader(userFile, Origin::User, fields).Read();
  return settings;
}

}  // namespace platform
