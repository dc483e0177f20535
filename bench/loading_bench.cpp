// What loading the shipped packs of pictures and animations costs the thread that loads them, in real time. Their
// pictures are decoded beside the loading, so this is the reading, the numbering, the atlases and the wait for what
// is still decoding; "pictures" counts the images made in an iteration.

#include <benchmark/benchmark.h>

#include "framework/core/asset_reader.h"
#include "framework/core/encrypter.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/string_util.h"
#include "framework/draw/resource_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/settings.h"

namespace vomel {
namespace {

void ShippedPacksLoad(benchmark::State& state) {
  // A benchmark of the driver may have left the clock virtual.
  const bool wasVirtual = platform::Clock::IsVirtual();
  platform::Clock::UseRealTime();
  Encrypter::SetEncryptionKey(platform::Settings::Get().keys.record);
  const Bytes list = AssetReader::GetData("filelist").value();
  Vector<String> packs;
  for (const String& file : StringUtil::Split(String(std::string(list.begin(), list.end())), "\n")) {
    if (file.EndsWith(".dat") && file != "vomellib.dat") packs.Add(file);
  }
  AssetReader::SetSecurity({}, true);
  int pictures = 0;
  for (auto _ : state) {
    pictures = 0;
    for (const String& pack : packs) {
      JarInflater archive(AssetReader::GetData(pack).value());
      for (const String& entry : archive.GetFiles()) {
        if (!entry.StartsWith("img") || !entry.EndsWith(".inf")) continue;
        const String number = entry.SubstringJ(3, entry.Length() - 4);
        ResourceManager set("img" + number + ".inf", "seb" + number + ".inf");
        set.Load(archive);
        for (const auto& image : set.img) pictures += image != nullptr ? 1 : 0;
      }
    }
  }
  AssetReader::SetSecurity({}, false);
  if (wasVirtual) platform::Clock::UseVirtualTime();
  state.counters["pictures"] = pictures;
}
BENCHMARK(ShippedPacksLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vomel
