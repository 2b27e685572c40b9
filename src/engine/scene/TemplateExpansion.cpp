/*
 * Flattens scene and template data into plain object descriptions. Expand takes one object, builds
 * the template it includes as a base, and lays the object's own members over it; ExpandWithParams
 * fills in the template's parameters before handing its root back to Expand, so the two recurse
 * into each other. The depth passed along stops endless recursion. The data read is left
 * unchanged, since all edits go to copies.
 */
#include "engine/scene/TemplateExpansion.h"

#include "engine/assets/ReadData.h"
#include "engine/assets/Styles.h"
#include "engine/scene/Template.h"

namespace driftline {
namespace {

constexpr int kMaxNesting = 64;

DataNode Expand(const DataReader& object, int depth);

// Replaces a string only when the whole of it names a parameter: "$speed" becomes the value, with
// its type, while "at $speed" and an unknown "$name" stay as text.
void Substitute(DataNode& node, const DataNode& params) {
    if (const std::string* text = node.As<std::string>(); text && text->starts_with('$')) {
        if (const DataNode* value = params.Find(std::string_view(*text).substr(1))) node = *value;
    } else if (DataNode::List* list = node.As<DataNode::List>()) {
        for (DataNode& item : *list) Substitute(item, params);
    } else if (DataNode::Object* object = node.As<DataNode::Object>()) {
        for (auto& [key, member] : *object) Substitute(member, params);
    }
}

DataNode ExpandWithParams(const DataReader& object, std::string_view file, const std::optional<DataReader>& with,
                          int depth) {
    const std::optional<DataReader> defaults = object.FindMember("params");
    DataNode params = defaults ? defaults->Node() : DataNode{DataNode::Object()};
    if (with) {
        with->ForEachMember([&](const std::string& key, const DataReader& value) {
            if (!params.Find(key)) value.Fail("the template has no such parameter");
            (*params.As<DataNode::Object>())[key] = value.Node();
        });
    }
    // Filled in before expansion, so that "$" strings in a nested "with" take this template's
    // values. "params" is erased, or LayOver would merge it into the object.
    DataNode filled = object.Node();
    filled.As<DataNode::Object>()->erase("params");
    Substitute(filled, params);
    return Expand(DataReader(filled, file), depth);
}

DataNode::List& ChildrenOf(DataNode& object) {
    DataNode& children = (*object.As<DataNode::Object>())["children"];
    // An object without children gets an empty list, so callers can append or loop without a
    // check.
    if (children.IsNull()) children.value = DataNode::List();
    return *children.As<DataNode::List>();
}

/// Each name of the path is searched depth first under the one before.
DataNode* FindDescendant(DataNode& object, std::string_view path) {
    const size_t slash = path.find('/');
    for (DataNode& child : ChildrenOf(object)) {
        const DataNode* name = child.Find("name");
        if (name && name->As<std::string>() && *name->As<std::string>() == path.substr(0, slash)) {
            // For "Arm/Hand", the first child named Arm decides: Hand is sought beneath it, and
            // Arm's later siblings are not tried.
            return slash == std::string_view::npos ? &child : FindDescendant(child, path.substr(slash + 1));
        }
        if (DataNode* found = FindDescendant(child, path)) return found;
    }
    return nullptr;
}

void LayOver(DataNode& base, const DataReader& changes, int depth) {
    changes.ForEachMember([&](const std::string& key, const DataReader& value) {
        if (key == "children") {
            for (size_t i = 0; i < value.Size(); ++i) ChildrenOf(base).push_back(Expand(value.At(i), depth + 1));
        } else if (key == "override") {
            value.ForEachMember([&](const std::string& path, const DataReader& descendantChanges) {
                DataNode* descendant = FindDescendant(base, path);
                if (!descendant) descendantChanges.Fail("the template has no such object");
                // The depth is unchanged, as the override goes into objects that are already
                // expanded.
                LayOver(*descendant, descendantChanges, depth);
            });
        } else if (key != "template" && key != "with") {
            MergeData((*base.As<DataNode::Object>())[key], value.Node());
        }
    });
}

DataNode Expand(const DataReader& object, int depth) {
    // Both includes and nested children add to the depth; 64 passes and 65 fails.
    if (depth > kMaxNesting) object.Fail("a template includes itself");
    DataNode expanded{DataNode::Object()};
    if (const std::optional<DataReader> included = object.FindMember("template")) {
        const auto source = ReadAs<AssetRef<Template>>(*included);
        if (!source) included->Fail("a template's name is needed here");
        const DataReader root(source->source, source->file);
        expanded = ExpandWithParams(root, source->file, object.FindMember("with"), depth + 1);
    }
    // Without an include the base is empty, so this copies the members and expands the children.
    LayOver(expanded, object, depth);
    return expanded;
}

}  // namespace

DataNode ExpandTemplate(const Template& source) {
    return ExpandWithParams(DataReader(source.source, source.file), source.file, std::nullopt, 0);
}

DataNode ExpandObjects(const DataReader& objects) {
    DataNode::List expanded;
    for (size_t i = 0; i < objects.Size(); ++i) expanded.push_back(Expand(objects.At(i), 0));
    return {std::move(expanded)};
}

}  // namespace driftline
