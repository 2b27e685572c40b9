/*
 * Resolves named styles inside parsed data trees. The StyleSheet constructor reads all sheets into
 * one map; Apply then walks a node depth first, handing "@name" strings to LookUp and objects with
 * a "style" member to LayOverStyles. Both paths come back to Apply through LookUp, which resolves
 * a copy, so the map keeps its values unresolved and the depth rises by one for each reference
 * followed.
 */
#include "engine/assets/Styles.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets/ReadData.h"
#include "engine/core/Service.h"

namespace driftline {
namespace {

constexpr int kMaxStyleDepth = 16;

struct StyleSheet : EngineService {
    StyleSheet() {
        for (const std::string& name : Assets::List("styles")) {
            const std::string file = name + ".json";
            const DataNode sheet = DataNode::Parse(Assets::ReadFile(file), file);
            DataReader(sheet, file).ForEachMember([&](const std::string& key, const DataReader& value) {
                if (!values.emplace(key, value.Node()).second) value.Fail("another style has this name");
            });
        }
    }

    std::map<std::string, DataNode, std::less<>> values;
};

void Apply(DataNode& node, std::string_view file, int depth);

DataNode LookUp(std::string_view name, std::string_view file, int depth) {
    const auto& values = Service<StyleSheet>().values;
    const auto found = values.find(name);
    if (found == values.end()) throw DataError(fmt::format("{}: unknown style \"{}\"", file, name));
    // Depth starts at 0, so a chain of 17 references passes and the next one throws. A loop is
    // recognised only by its length.
    if (depth > kMaxStyleDepth) throw DataError(fmt::format("{}: style \"{}\" includes itself", file, name));
    DataNode value = found->second;
    Apply(value, file, depth + 1);
    return value;
}

void LayOverStyles(DataNode& node, std::string_view file, int depth) {
    const DataReader style(*node.Find("style"), file);
    DataNode styled;
    // Later names win: with ["a", "b"], a member set by both comes from "b", and the object's own
    // members beat both.
    for (const auto& name : style.IsList() ? ReadAs<std::vector<std::string>>(style) : std::vector{style.String()}) {
        MergeData(styled, LookUp(name, file, depth));
    }
    node.As<DataNode::Object>()->erase("style");
    MergeData(styled, node);
    node = std::move(styled);
}

void Apply(DataNode& node, std::string_view file, int depth) {
    if (std::string* text = node.As<std::string>(); text && text->starts_with('@')) {
        text->erase(0, 1);
        // "@@x" has become "@x" by now and stays as text, while "@x" has become "x" and is looked
        // up.
        if (!text->starts_with('@')) node = LookUp(*text, file, depth);
    } else if (DataNode::List* list = node.As<DataNode::List>()) {
        for (DataNode& item : *list) Apply(item, file, depth);
    } else if (DataNode::Object* object = node.As<DataNode::Object>()) {
        for (auto& [key, member] : *object) Apply(member, file, depth);
        // Members are resolved before the styles are laid under them. What LookUp brings in is
        // already resolved, and a second walk would take an unescaped "@x" for a reference.
        if (object->contains("style")) LayOverStyles(node, file, depth);
    }
}

}  // namespace

void MergeData(DataNode& base, const DataNode& top) {
    DataNode::Object* baseMembers = base.As<DataNode::Object>();
    const DataNode::Object* topMembers = top.As<DataNode::Object>();
    if (!baseMembers || !topMembers) {
        base = top;
        return;
    }
    // A key that the base lacks is created by the subscript and then filled by the recursive call.
    for (const auto& [key, member] : *topMembers) MergeData((*baseMembers)[key], member);
}

void ApplyStyles(DataNode& node, std::string_view file) {
    Apply(node, file, 0);
}

}  // namespace driftline
