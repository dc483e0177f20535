#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/core/streams.h"
#include "framework/core/string.h"
#include "framework/core/vector.h"

/// The read-only files that ship in the asset folder's "Data". Safe on any thread.
namespace vomel::AssetReader {

/// Answers from "Data/filelist" when that ships, else from the folder.
bool Exist(const String& file);
/// The asset's bytes. Top-level ".dat" and ".bytes" assets are decoded once `SetSecurity` has turned that on.
std::optional<Bytes> GetData(const String& file);
/// Null when the asset is missing.
std::unique_ptr<InputStream> GetInputStream(const String& file);

/// The density and language variants of a name, best first, ending with the plain name.
Vector<String> GetAccessFilesList(const String& file);

/// Says whether packed assets are coded with `Encrypter`'s shared key. The table is not consulted.
void SetSecurity(const Vector<int64_t>& crcTable, bool encrypt);

}  // namespace vomel::AssetReader
