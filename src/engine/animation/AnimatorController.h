#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorTransition.h"
#include "engine/animation/Motion.h"
#include "engine/animation/NameHash.h"
#include "engine/assets/Asset.h"

namespace driftline {

class DataReader;

struct AnimatorParameter {
    enum class Type { Float, Int, Bool, Trigger };

    NameHash name;
    Type type = Type::Float;
};

/// Calls a registered operation when its state plays past it.
struct AnimationEvent {
    float time = 0;  ///< Seconds into the motion.
    std::string operation;
    std::string target = ".";  ///< Path from the animator's object.
};

struct AnimatorState {
    NameHash name;
    NameHash fullPath;
    NameHash tag;
    Motion motion;
    float speed = 1;
    bool loop = false;
    bool isConstant = false;  ///< Its motion gives the same pose at every moment.
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
};

/// One state machine. It overrides the layers before it in the properties that its states key.
struct AnimatorLayer {
    NameHash name;
    float weight = 1;
    std::vector<AnimatorState> states;  ///< It starts in the first.
    std::vector<AnimatorTransition> anyStateTransitions;
};

/// The state machines that an Animator runs, read from JSON.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<AnimatedProperty> properties;  ///< Everything that any clip keys, once each.
};

void ReadValue(const DataReader& data, AnimatorController& controller);

}  // namespace driftline
