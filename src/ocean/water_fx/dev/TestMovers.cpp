/*
 * Two simple movers, one run by the physics step and one by the frame. At its defaults MoveForward
 * closes a circle in 4 seconds, with a radius of about 0.064, as it moves and then turns.
 */
#include "ocean/water_fx/dev/TestMovers.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kDragSpeed = 20;

}  // namespace

REGISTER_COMPONENT(MoveForward)
REGISTER_COMPONENT(WaterDragCube)

void MoveForward::OnStep() {
    Object().SetPosition(Object().Position() + Object().Forward() * speed * Time::Delta());
    Object().SetRotation(FromEuler(ToEuler(Object().Rotation()) + Vector3(0, rotationSpeed * Time::Delta(), 0)));
}

void WaterDragCube::OnFrame() {
    Object().SetPosition(Object().Position() + kRight * kDragSpeed * Time::Delta());
}

}  // namespace driftline
