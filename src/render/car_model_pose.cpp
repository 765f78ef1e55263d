// The per-frame pose of a car's joints.
#include <algorithm>

#include "render/car_model.h"

namespace skid {

void updateJoints(CarModel& carModel) {
  for (std::size_t j = 0; j < carModel.joints.size(); ++j) {
    ModelJoint& joint = carModel.joints[j];
    if (carModel.dirty[j]) {
      joint.relative = jointMatrix(joint.localRotation, joint.localTranslation);
      joint.animMatrix.setTranslation(joint.animTranslation.x, joint.animTranslation.y, joint.animTranslation.z);
      joint.relative = multiply(joint.relative, joint.animMatrix);
    }
    if (joint.parent < 0) {
      joint.absolute = joint.relative;
      continue;
    }
    if (carModel.dirty[joint.parent]) carModel.dirty[j] = 1;
    if (carModel.dirty[j]) joint.absolute = multiply(carModel.joints[joint.parent].absolute, joint.relative);
  }
  std::fill(carModel.dirty.begin(), carModel.dirty.end(), std::uint8_t{0});
}

}  // namespace skid
