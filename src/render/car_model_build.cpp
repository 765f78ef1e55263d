// The car type's template with its compiled groups, and the per-car copies.
#include "platform/gl.h"
#include "render/car_model.h"

namespace skid {
namespace {

std::int32_t jointOfGroup(const Ms3dModel& model, const Ms3dGroup& group) {
  if (group.triangleIndices.empty()) return -1;
  const Ms3dTriangle& first = model.triangles[group.triangleIndices.front()];
  return model.vertices[first.vertexIndices[0]].jointIndex;
}

void widenBounds(CarModel& carModel, const float (&p)[3]) {
  Vec3& high = carModel.boundsMax;
  Vec3& low = carModel.boundsMin;
  if (p[0] > high.x) high.x = p[0];
  if (p[1] > high.y) high.y = p[1];
  if (p[2] > high.z) high.z = p[2];
  if (p[0] < low.x) low.x = p[0];
  if (p[1] < low.y) low.y = p[1];
  if (p[2] < low.z) low.z = p[2];
}

// Null when the GL has no list name to give.
std::shared_ptr<CarModelShared> compileGroups(const Ms3dModel& model) {
  auto shared = std::make_shared<CarModelShared>();
  shared->groupLists.reserve(model.groups.size());
  shared->groupJoint.reserve(model.groups.size());
  for (std::size_t g = 0; g < model.groups.size(); ++g) {
    const GLuint list = glGenLists(1);
    if (list == 0) return nullptr;
    shared->groupLists.push_back(list);
    glNewList(list, GL_COMPILE);
    drawGroup(model, static_cast<int>(g));
    glEndList();
    shared->groupJoint.push_back(jointOfGroup(model, model.groups[g]));
  }
  return shared;
}

}  // namespace

CarModelShared::~CarModelShared() {
  for (const std::uint32_t list : groupLists) glDeleteLists(list, 1);
}

std::unique_ptr<CarModel> buildCarModel(const Ms3dModel& model) {
  auto carModel = std::make_unique<CarModel>();
  carModel->joints.resize(model.bindJoints.size());
  for (std::size_t i = 0; i < model.bindJoints.size(); ++i) {
    const BindJoint& bind = model.bindJoints[i];
    const Ms3dJoint& fileJoint = model.joints[i];
    ModelJoint& joint = carModel->joints[i];
    joint.parent = bind.parent;
    joint.flags = bind.flags;
    joint.relative = bind.relative;
    joint.absolute = bind.absolute;
    joint.localRotation = {fileJoint.rotation[0], fileJoint.rotation[1], fileJoint.rotation[2]};
    joint.localTranslation = {fileJoint.position[0], fileJoint.position[1], fileJoint.position[2]};
  }
  carModel->dirty.assign(carModel->joints.size(), 1);

  carModel->shared = compileGroups(model);
  if (!carModel->shared) return nullptr;

  for (const Ms3dVertex& vertex : model.vertices) widenBounds(*carModel, vertex.position);
  return carModel;
}

std::unique_ptr<CarModel> cloneCarModel(const CarModel& carTemplate) {
  auto copy = std::make_unique<CarModel>();
  copy->skinTexture = carTemplate.skinTexture;
  copy->shared = carTemplate.shared;
  copy->boundsMax = carTemplate.boundsMax;
  copy->boundsMin = carTemplate.boundsMin;
  copy->joints.resize(carTemplate.joints.size());
  for (std::size_t i = 0; i < carTemplate.joints.size(); ++i) {
    const ModelJoint& from = carTemplate.joints[i];
    ModelJoint& to = copy->joints[i];
    to.flags = from.flags;
    to.parent = from.parent;
    to.relative = from.relative;
    to.absolute = from.absolute;
    to.animRotation = from.animRotation;
    to.animTranslation = from.animTranslation;
    to.localRotation = from.localRotation;
    to.localTranslation = from.localTranslation;
  }
  copy->dirty.assign(copy->joints.size(), 1);
  return copy;
}

}  // namespace skid
