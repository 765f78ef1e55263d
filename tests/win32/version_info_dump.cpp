// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The version resource of a program, read with the calls Explorer's file
// properties use, so that the test sees what a Windows user sees.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "check.h"
#include "checks.h"

namespace skid::win32check {
namespace {

std::wstring widened(const std::string& text) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(size > 0 ? size : 1, L'\0');
  if (size > 0) MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), size);
  wide.resize(wide.size() - 1);
  return wide;
}

std::string narrowed(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(size > 0 ? size : 1, '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), size, nullptr, nullptr);
  narrow.resize(narrow.size() - 1);
  return narrow;
}

}  // namespace

void runVersionInfoDump(const std::string& path) {
  const std::wstring file = widened(path);
  DWORD unused = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &unused);
  std::vector<unsigned char> block(size);
  const bool found = size > 0 && GetFileVersionInfoW(file.c_str(), 0, size, block.data());
  expect(found, "the file has a version resource");
  if (!found) return;

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr)
    std::printf("fixed: %u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));

  // The texts of the first language the resource lists, as Explorer takes them.
  WORD* translation = nullptr;
  const bool listed =
      VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) &&
      translation != nullptr && length >= 2 * sizeof(WORD);
  expect(listed, "the version resource names its language");
  if (!listed) return;
  wchar_t table[16];
  std::swprintf(table, 16, L"%04x%04x", translation[0], translation[1]);
  for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"LegalCopyright",
                              L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
    const std::wstring key = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + name;
    wchar_t* value = nullptr;
    if (VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) && value != nullptr)
      std::printf("%s: %s\n", narrowed(name).c_str(), narrowed(value).c_str());
  }
}

}  // namespace skid::win32check
