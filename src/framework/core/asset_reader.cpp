/*
 * Finds and loads the assets under "Data/". Exist and GetData first normalise the name with
 * AssetName; FindResource then tries it as given and without its extension. Exist prefers the
 * shipped file list, which FileList loads once per asset folder and keeps. GetInputStream asks
 * Exist before GetData, so an asset that the list leaves out gives no stream even if GetData could
 * load it. GetAccessFilesList only builds names and does not look whether they exist.
 */
#include "framework/core/asset_reader.h"

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>

#include "framework/core/config.h"
#include "framework/core/core_services.h"
#include "framework/core/encrypter.h"
#include "framework/core/jstring.h"
#include "framework/core/string_util.h"
#include "platform/engine/paths.h"
#include "platform/engine/resources.h"

namespace vomel::AssetReader {
namespace {

// Runs from coarse to dense in step with DensityClass, whose values index it and bound the loops
// in DensityFolders.
constexpr std::array DPI_FOLDERS = {"drawable-ldpi", "drawable-mdpi", "drawable-hdpi", "drawable-xhdpi"};
enum DensityClass { LDPI, MDPI, HDPI, XHDPI };

// Atomic because GetData may read it on one thread while SetSecurity writes it on another.
std::atomic<bool> packedAssetsAreCoded = false;

DensityClass ClassOf(float density) {
  // Adding 0.5 rounds to the nearest whole dpi: a density of 1.5 gives 240, which is HDPI, and 2.0
  // gives 320, which is XHDPI.
  const int dpi = static_cast<int>(density * 160 + 0.5f);
  if (dpi >= 250) return XHDPI;
  if (dpi >= 190) return HDPI;
  return dpi >= 140 && dpi < 180 ? MDPI : LDPI;
}

/// The screen's own folder, the denser ones, the coarser ones, and none. Fixed on first use.
const Vector<String>& DensityFolders() {
  static const Vector<String> folders = [] {
    const int own = ClassOf(CoreServices::Get().GetDensity());
    Vector<String> order;
    // On an HDPI screen the two loops give hdpi, xhdpi, mdpi, ldpi, and the empty entry follows.
    for (int dpi = own; dpi <= XHDPI; ++dpi) order.Add(String(DPI_FOLDERS[dpi]) + "/");
    for (int dpi = own - 1; dpi >= LDPI; --dpi) order.Add(String(DPI_FOLDERS[dpi]) + "/");
    order.Add({});
    return order;
  }();
  return folders;
}

// Built anew on each call, unlike the density folders, so a change of language or packs shows at
// once. Language packs come before the language's own folder, and no folder comes last.
Vector<String> LanguageFolders() {
  Vector<String> folders = CoreServices::Get().GetLanguagePackFolders();
  folders.Add(CoreServices::Get().GetLanguageFolder());
  for (String& folder : folders) folder += "/";
  folders.Add({});
  return folders;
}

String WithoutExtension(const String& name) {
  const int dot = name.LastIndexOf(u'.');
  // The dot must come after the last slash, so "a.b/c" stays whole while "a/b.c" becomes "a/b".
  // With neither in the name both searches give -1 and the name is kept.
  return dot > name.LastIndexOf(u'/') ? name.SubstringJ(0, dot) : name;
}

String AssetName(const String& file) { return Config::ConvertExtension(file).Trim(); }

/// The resource that holds the asset: the name itself, or the name under another extension.
std::optional<std::string> FindResource(const String& name) {
  for (const String& candidate : {name, WithoutExtension(name)}) {
    std::string resource = "Data/" + candidate.ToUtf8();
    if (platform::resources::Find(resource)) return resource;
  }
  return std::nullopt;
}

// Returns the bytes as stored. Decoding is left to GetData, so the file list is read without it.
std::optional<Bytes> Load(const String& name) {
  const std::optional<std::string> resource = FindResource(name);
  auto data = resource ? platform::resources::Load(*resource) : std::nullopt;
  if (!data) return std::nullopt;
  return Bytes(std::move(*data));
}

/// Read once for each asset folder: a program has one, and tests ship their own.
const std::unordered_set<String>& FileList() {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<const std::unordered_set<String>>> lists;
  const std::scoped_lock lock(mutex);
  // Once filled, a set is neither changed nor replaced, so the returned reference stays usable
  // after the lock is released. Load runs under this lock and must not call back into FileList.
  auto& list = lists[platform::paths::AssetFolder()];
  if (!list) {
    std::unordered_set<String> names;
    const String text = JString::New(Load("filelist").value_or(Bytes()));
    for (const String& line : StringUtil::Split(text, "\n", true)) names.insert(WithoutExtension(line));
    list = std::make_unique<const std::unordered_set<String>>(std::move(names));
  }
  return *list;
}

bool IsPacked(const String& name) {
  // In a debug configuration a top-level "save.bytes" is read as it stands, even with decoding
  // turned on.
  if (name.Contains(u'/') || (Config::DEBUG && name == "save.bytes")) return false;
  return name.EndsWith(".dat") || name.EndsWith(".bytes");
}

}  // namespace

bool Exist(const String& file) {
  const String name = AssetName(file);
  // An empty list counts as no list, and the folder itself is asked.
  if (FileList().empty()) return FindResource(name).has_value();
  // The list holds names without their last extension. The line "a.v2.png" is stored as "a.v2", so
  // a request for "a.v2" needs the first test and one for "a.v2.png" the second.
  return FileList().contains(name) || FileList().contains(WithoutExtension(name));
}

std::optional<Bytes> GetData(const String& file) {
  const String name = AssetName(file);
  std::optional<Bytes> data = Load(name);
  // The test uses the converted name, not the caller's, and Decode changes the bytes in place.
  if (data && packedAssetsAreCoded && IsPacked(name)) Encrypter::Decode(*data);
  return data;
}

std::unique_ptr<InputStream> GetInputStream(const String& file) {
  std::optional<Bytes> data = Exist(file) ? GetData(file) : std::nullopt;
  return data ? std::make_unique<ByteArrayInputStream>(std::move(*data)) : nullptr;
}

Vector<String> GetAccessFilesList(const String& file) {
  const Vector<String> parts = StringUtil::Split(Config::ConvertExtension(file), "/");
  const String base = parts.IsEmpty() ? String() : parts.LastElement();
  String prefix;
  for (int i = 0; i < parts.Size() - 1; ++i) prefix += parts[i] + "/";

  const Vector<String> languages = LanguageFolders();
  Vector<String> candidates;
  // Density is the outer loop and so outweighs language: a plain file for the screen's own density
  // comes before a translated one for another. For "img/a" on an HDPI screen with the language
  // folder "en", the list starts with "img/drawable-hdpi/en/a", "img/drawable-hdpi/a",
  // "img/drawable-xhdpi/en/a".
  for (const String& density : DensityFolders()) {
    for (const String& language : languages) candidates.Add(prefix + density + language + base);
  }
  return candidates;
}

void SetSecurity(const Vector<int64_t>& /*crcTable*/, bool encrypt) { packedAssetsAreCoded = encrypt; }

}  // namespace vomel::AssetReader
