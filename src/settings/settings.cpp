/*
 * Holds the one settings record that the whole process shares.
 */
#include "settings/settings.h"

namespace skid {

bool PrimaryOnly = true;

Settings& settings() {
  static Settings record;
  return record;
}

}  // namespace skid
