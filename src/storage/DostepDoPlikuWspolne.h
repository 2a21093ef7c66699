#pragma once
// What the parts of DostepDoPliku share (internal to storage, no part of its
// interface): DostepDoPliku.cpp opens, locks, reads and writes the file;
// ZastapieniePliku.cpp replaces it through a temporary file and makes new
// ones; ZmianaNaMiejscu.cpp changes it in place under a rollback record.
#include "storage/SystemPlikow.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace kantrix::dostep {

using Sciezka = std::filesystem::path;

// Removes the name, trying again a few times; true once it is gone.
bool Usun(SystemPlikow& sys, const Sciezka& plik);
// The folder the file is in ("." for a bare name).
Sciezka Folder(const Sciezka& plik);
// Every byte at offset, or BladPliku (Zapis) naming plik.
void PiszWszystko(SystemPlikow& sys, int fd, std::uint64_t offset, std::span<const std::uint8_t> bajty,
                  const Sciezka& plik);
// Flushes the folder of plik after a rename; a failure changes nothing.
void UtrwalFolder(SystemPlikow& sys, const Sciezka& plik);

} // namespace kantrix::dostep
