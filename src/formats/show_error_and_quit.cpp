#include "platform/messages.h"
#include "formats/ms3d_model.h"

namespace skid {

void showErrorAndQuit(std::string_view text) {
  platform::messageBox(text, "Error!");
  platform::postQuit(0);
}

}  // namespace skid
