// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <iomanip>
#include <iostream>

#include "commands.h"
#include "core/printed_text.h"
#include "formats/pack_reader.h"

namespace skid::tools {

namespace {

const char* kindName(std::size_t index, std::uint32_t kind) {
  if (index == 0) return "model";
  switch (kind) {
    case TgaImage: return "TGA image";
    case PictureFile: return "picture file";
    default: return "not a texture";
  }
}

void listEntries(const PackFile& pack) {
  std::cout << "entries: " << pack.entryCount() << "\n";
  std::cout << "  #  kind           alpha      offset        size\n";
  for (std::size_t i = 0; i < pack.entries().size(); ++i) {
    const PackEntry& e = pack.entries()[i];
    std::cout << std::setw(3) << i << "  " << std::left << std::setw(14) << kindName(i, e.kind) << std::right
              << std::setw(6) << (i == 0 ? std::string("-") : std::to_string(e.alphaMode)) << std::setw(12) << e.offset
              << std::setw(12) << e.size << "\n";
  }
}

}  // namespace

int listPack(const Arguments& arguments) {
  if (arguments.size() != 1) {
    std::cerr << "usage: skidpack list FILE\n";
    return 2;
  }
  const std::string& path = arguments[0];
  const PackKind kind = packKindOf(path);
  if (const std::string fault = packFault(path, kind); !fault.empty()) {
    std::cerr << printable(path) << ": " << fault << "\n";
    return 1;
  }
  switch (kind) {
    case PackKind::Car: {
      CarPackReader reader;
      if (!reader.open(path)) break;
      const CarPackHeader& h = reader.header();
      std::cout << "car pack " << printable(path) << "\n"
                << "name: " << printable(reader.displayName()) << "\n"
                << "flags: " << h.flags
                << ((h.flags & 4)   ? " (no lean)"
                    : (h.flags & 8) ? " (little lean)"
                                    : "")
                << "\n"
                << "scalePercent: " << h.scalePercent << "\n"
                << "maxThrottle: " << h.maxThrottle << "\n"
                << "mass: " << h.mass << "\n"
                << "maxSteer: " << int(h.maxSteer) << "\n"
                << "steerRate: " << int(h.steerRate) << "\n"
                << "length: " << reader.fileLength() << " bytes\n";
      listEntries(reader);
      return 0;
    }
    case PackKind::Sky: {
      SkyPackReader reader;
      if (!reader.open(path)) break;
      std::cout << "sky pack " << printable(path) << "\nlength: " << reader.fileLength() << " bytes\n";
      listEntries(reader);
      return 0;
    }
    case PackKind::Unknown: break;
  }
  std::cerr << printable(path) << ": the pack does not open\n";  // changed since packFault read it
  return 1;
}

}  // namespace skid::tools
