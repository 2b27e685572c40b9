/*
 * Builds an animator controller from its data, resolving names to indices as it reads. The order
 * matters: the model and the parameters come before the layers, and a layer's states are all named
 * before the transitions that point at them. Clips register the properties they drive in one list
 * shared by the whole controller, and a motion keeps its tracks' places in it. An unknown name or
 * field fails at its place in the data.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <sstream>

#include "engine/animation/InlineClip.h"
#include "engine/animation/model/ModelFile.h"
#include "engine/assets/RegisterAsset.h"

namespace driftline {
namespace {

using Test = AnimatorCondition::Test;
using Type = AnimatorParameter::Type;

constexpr float kStillLength = 1;  // Seconds that a clip of constants takes, so that exit times mean something.
constexpr std::pair<std::string_view, Type> kTypes[] = {
    {"float", Type::Float}, {"int", Type::Int}, {"bool", Type::Bool}, {"trigger", Type::Trigger}};
constexpr std::pair<std::string_view, Test> kTests[] = {{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                        {"<", Test::Less},    {"<=", Test::LessOrEqual},
                                                        {">", Test::Greater}, {">=", Test::GreaterOrEqual}};

/// The index of the item whose `field` is `name`; an error at `place` when there is none.
int IndexOf(const auto& items, auto field, std::string_view name, const DataReader& place) {
    // Of equal names the first is found. Fail must not return, or the index would lie one past the
    // end.
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.*field == name; });
    if (found == std::end(items)) place.Fail("unknown name \"" + std::string(name) + '"');
    return static_cast<int>(found - std::begin(items));
}

template <class Value, std::size_t N>
Value Lookup(const std::pair<std::string_view, Value> (&table)[N], std::string_view word, const DataReader& place) {
    return table[IndexOf(table, &std::pair<std::string_view, Value>::first, word, place)].second;
}

// Turns a misspelt field into an error rather than a silent default, so a newly read field must be
// added to its list too.
void AllowOnly(const DataReader& data, std::initializer_list<std::string_view> keys) {
    data.ForEachMember([&](const std::string& key, const DataReader& member) {
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("unknown field");
    });
}

// A missing key leaves `value` as it was, be it a default or something worked out before the call.
template <class T>
void ReadOptional(const DataReader& data, std::string_view key, T& value) {
    if (const auto member = data.FindMember(key)) ReadData(*member, value);
}

void ForEachItem(const DataReader& data, std::string_view key, const auto& visit) {
    const auto list = data.FindMember(key);
    for (std::size_t i = 0; list && i < list->Size(); ++i) visit(list->At(i));
}

AnimationEvent ReadEvent(const DataReader& data) {
    AllowOnly(data, {"time", "call", "on"});
    AnimationEvent event{data.Member("time").Float(), data.Member("call").String()};
    ReadOptional(data, "on", event.target);
    return event;
}

class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& controller) : controller_(controller) {}

    void Read(const DataReader& data) {
        AllowOnly(data, {"name", "model", "parameters", "layers", "states", "any"});
        ReadOptional(data, "model", model_);
        if (const auto parameters = data.FindMember("parameters")) {
            parameters->ForEachMember([&](const std::string& name, const DataReader& type) {
                controller_.parameters.push_back({name, Lookup(kTypes, type.String(), type)});
            });
        }
        // Without "layers" the top level itself is the one layer. "weight" is not allowed there,
        // so that layer keeps its default.
        if (!data.FindMember("layers")) ReadLayer("Base Layer", data);
        ForEachItem(data, "layers", [&](const DataReader& layer) {
            AllowOnly(layer, {"name", "weight", "states", "any"});
            ReadLayer(layer.Member("name").String(), layer);
        });
    }

private:
    int Parameter(std::string_view name, const DataReader& place) const {
        return IndexOf(controller_.parameters, &AnimatorParameter::name, name, place);
    }

    // The layer must stay the last one while it is read, as ReadTransition looks for targets in
    // `layers.back()`.
    void ReadLayer(const std::string& name, const DataReader& data) {
        AnimatorLayer& layer = controller_.layers.emplace_back();
        layer.name = name;
        ReadOptional(data, "weight", layer.weight);
        if (const auto states = data.FindMember("states")) {
            // Transitions may name states that come later.
            states->ForEachMember([&](const std::string& state, const DataReader&) {
                layer.states.emplace_back().name = state;
                layer.states.back().fullPath = name + '.' + state;
            });
            // The list has its full size by now, so the references given to ReadState stay valid.
            // Both passes must meet the members in the same order.
            auto next = layer.states.begin();
            states->ForEachMember([&](const std::string&, const DataReader& state) { ReadState(state, *next++); });
        }
        ForEachItem(data, "any", [&](const auto& each) { layer.anyStateTransitions.push_back(ReadTransition(each)); });
    }

    void ReadState(const DataReader& data, AnimatorState& state) {
        AllowOnly(data,
                  {"clip", "keys", "length", "blend", "children", "loop", "speed", "tag", "events", "transitions"});
        ReadOptional(data, "loop", state.loop);
        ReadOptional(data, "speed", state.speed);
        // Written this way round, the test also refuses NaN.
        if (!(state.speed > 0)) data.Fail("the speed must be positive");
        if (const auto tag = data.FindMember("tag")) state.tag = tag->String();

        // Events are read before the motion because an inline clip is stretched to reach the
        // latest of them.
        float lastEvent = 0;
        ForEachItem(data, "events", [&](const DataReader& event) {
            lastEvent = std::max(lastEvent, state.events.emplace_back(ReadEvent(event)).time);
        });
        state.motion = ReadMotion(data, lastEvent);
        state.isConstant = state.motion.IsConstant();
        ForEachItem(data, "transitions", [&](const auto& each) { state.transitions.push_back(ReadTransition(each)); });
    }

    // A motion is either a clip with slots or a blend with a parameter and children, which may be
    // blends in turn. Slots follow the groups and their properties, the order in which
    // AnimationPose::AddSample consumes them.
    Motion ReadMotion(const DataReader& data, float lastEvent) {
        Motion motion;
        const auto blend = data.FindMember("blend");
        if (!blend) {
            motion.clip = ReadClip(data, lastEvent);
            for (const TrackGroup& group : motion.clip->groups) {
                for (const AnimatedProperty& property : group.properties) motion.slots.push_back(SlotOf(property));
            }
            return motion;
        }
        motion.parameter = Parameter(blend->String(), *blend);
        ForEachItem(data, "children", [&](const DataReader& child) {
            AllowOnly(child, {"at", "clip", "keys", "length", "blend", "children"});
            motion.children.emplace_back(ReadMotion(child, lastEvent)).threshold = child.Member("at").Float();
        });
        if (motion.children.empty()) data.Fail("a blend needs children");
        // Children may be written in any order; those with equal thresholds keep theirs.
        std::ranges::stable_sort(motion.children, {}, &Motion::threshold);
        return motion;
    }

    std::shared_ptr<const AnimationClip> ReadClip(const DataReader& data, float lastEvent) const {
        if (const auto name = data.FindMember("clip")) {
            if (!model_ || !model_->clips.contains(name->String())) name->Fail("the model has no such clip");
            // The model's clip is shared and const, so "length" and the events do not change it.
            return model_->clips.at(name->String());
        }
        const auto keys = data.FindMember("keys");
        auto clip = std::make_shared<AnimationClip>(keys ? ReadInlineClip(*keys) : AnimationClip{});
        // Keys up to 1.5 and an event at 2 give a length of 2; a written "length" then replaces
        // that, even with a shorter one.
        clip->length = std::max(clip->length, lastEvent);
        ReadOptional(data, "length", clip->length);
        if (clip->length <= 0) clip->length = kStillLength;
        return clip;
    }

    // Clips that drive the same property share a slot, so their samples blend. A new property gets
    // the old size as its index: with 3 known, slot 3.
    int SlotOf(const AnimatedProperty& property) {
        std::vector<AnimatedProperty>& known = controller_.properties;
        const auto slot = std::ranges::find(known, property) - known.begin();
        if (slot == std::ssize(known)) known.push_back(property);
        return static_cast<int>(slot);
    }

    AnimatorTransition ReadTransition(const DataReader& data) const {
        AllowOnly(data, {"to", "when", "exitTime", "fade", "offset", "self"});
        AnimatorTransition transition;
        transition.target =
            IndexOf(controller_.layers.back().states, &AnimatorState::name, data.Member("to").String(), data);
        if (const auto when = data.FindMember("when")) transition.conditions = ReadConditions(*when);
        // Without conditions it waits for exit time 1 by default. This is set before "exitTime" is
        // read, so that a written value wins.
        if (transition.conditions.empty()) transition.exitTime = 1.0f;
        ReadOptional(data, "exitTime", transition.exitTime);
        ReadOptional(data, "fade", transition.fade);
        ReadOptional(data, "offset", transition.offset);
        ReadOptional(data, "self", transition.mayReenter);
        return transition;
    }

    /// "Name", "!Name" or "Name < number", joined by "&&".
    AnimatorConditions ReadConditions(const DataReader& data) const {
        AnimatorConditions conditions;
        std::istringstream text(data.String());
        // Splitting at single '&' turns "A && B" into "A ", "" and " B", and the empty piece is
        // skipped.
        for (std::string clause; std::getline(text, clause, '&');) {
            if (!clause.empty()) conditions.push_back(ReadCondition(clause, data));
        }
        return conditions;
    }

    // "Speed > 2" gives the name "Speed", the sign ">" and the operand 2; a bare "Name" keeps the
    // condition's default test. A space must follow the sign, since ">2" would be read as one word
    // and leave no number.
    AnimatorCondition ReadCondition(std::string_view clause, const DataReader& place) const {
        const std::size_t start = std::min(clause.find_first_not_of(" !"), clause.size());
        const std::size_t end = std::min(clause.find_first_of("=!<>", start), clause.size());
        std::string_view name = clause.substr(start, end - start);
        while (name.ends_with(' ')) name.remove_suffix(1);

        AnimatorCondition condition{Parameter(name, place)};
        // A '!' ahead of the name asks for equality with the default operand; the one in "A != 2"
        // lies after `start` and does not count.
        if (clause.find('!') < start) condition.test = Test::Equal;
        if (end == clause.size()) return condition;

        std::istringstream comparison{std::string(clause.substr(end))};
        std::string sign;
        if (!(comparison >> sign >> condition.operand)) place.Fail("a comparison is written \"Name < number\"");
        condition.test = Lookup(kTests, sign, place);
        return condition;
    }

    AnimatorController& controller_;
    // Stays null without a "model", and then naming a clip fails.
    AssetRef<ModelFile> model_;
};

}  // namespace

// Appends to the controller's lists, so it expects them to be empty beforehand.
void ReadValue(const DataReader& data, AnimatorController& controller) {
    ControllerReader(controller).Read(data);
}

REGISTER_ASSET(AnimatorController)

}  // namespace driftline
