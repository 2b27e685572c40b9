#pragma once

#include "engine/animation/Animator.h"
#include "framework/math/SpringVariable.h"

namespace driftline {

namespace AnimatorExtension {

/// Writes the spring's value to the parameter of its name.
inline void SetFloat(Animator& animator, const SpringVariable& spring) {
    animator.SetFloat(std::string_view(spring.varName), spring.value);
}

}  // namespace AnimatorExtension

}  // namespace driftline
