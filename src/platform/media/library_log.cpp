// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/media/library_log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

namespace skid::platform {
namespace {

// Encoders log from their own threads, and a line may come in pieces.
std::mutex logLock;
std::string pendingLine;
std::string lastError;

// The logging object's own name ("libx264", "swscaler"), when it has one.
std::string sourceName(void* object) {
  if (object == nullptr) return {};
  const AVClass* type = *static_cast<const AVClass**>(object);
  if (type == nullptr || type->item_name == nullptr) return {};
  const char* name = type->item_name(object);
  return name != nullptr ? name : "";
}

void keepErrors(void* object, int level, const char* format, va_list arguments) {
  if (level > AV_LOG_ERROR) return;
  char piece[1024];
  std::vsnprintf(piece, sizeof piece, format, arguments);
  const std::lock_guard<std::mutex> hold(logLock);
  if (pendingLine.empty()) {
    const std::string name = sourceName(object);
    if (!name.empty()) pendingLine = name + ": ";
  }
  pendingLine += piece;
  if (pendingLine.empty() || pendingLine.back() != '\n') return;
  while (!pendingLine.empty() && (pendingLine.back() == '\n' || pendingLine.back() == ' ')) pendingLine.pop_back();
  lastError = std::move(pendingLine);
  pendingLine.clear();
}

}  // namespace

void quietLibraryLog() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_callback(&keepErrors); });
}

std::string takeLibraryError() {
  const std::lock_guard<std::mutex> hold(logLock);
  std::string error = std::move(lastError);
  lastError.clear();
  return error;
}

std::string withLibraryError(const std::string& failure) {
  const std::string said = takeLibraryError();
  return said.empty() ? failure : failure + " (" + said + ")";
}

}  // namespace skid::platform
