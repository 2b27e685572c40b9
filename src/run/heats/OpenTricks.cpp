/*
 * Gathers the points of moves under way into entries, until a move is taken for grading or is
 * lost. Add folds related sources into one entry and keeps its name up to date, and VarietyBonus
 * judges the mix of types collected so far. An entry leaves quietly through Take, while Expire and
 * Clear report it to onDiscard. Pointers and references handed out point into the entries, so they
 * must not be kept across a change.
 */
#include "run/heats/OpenTricks.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace driftline {
namespace {

using enum Score;

constexpr float kExpirySeconds = 10;
constexpr std::size_t kMovesForVariety = 3;
// Sources whose points share a single Aerial entry.
constexpr std::array kAerialFamily = {FrontGrab, BackGrab, Aerial, AerialHeight, AerialRotation};
// Entry types that height points may join.
constexpr std::array kAerialTricks = {Aerial,   AlleyOop,    Superman,      SushiRoll,
                                      Backflip, BacksideAir, BacksideKerup, RodeoFlip};

bool IsOneOf(Score type, const auto& group) {
    return std::ranges::find(group, type) != group.end();
}

Score EntryTypeOf(Score source) {
    return IsOneOf(source, kAerialFamily) ? Aerial : source;
}

void Rename(ExecutedTrick& entry, Score source) {
    // Height and spin have no name of their own and leave the present one standing.
    if (const std::string_view name = GetNameForScoreType(source); !name.empty()) entry.trickName = name;

    const std::string_view spin = GetExtraNameForScoreType(source, entry.accumulatedRotation);
    if (spin.empty()) return;
    if (entry.trickName.empty()) entry.trickName = "Unknown";
    const std::size_t oldSpin = entry.trickName.find_first_of("0123456789");
    // Cuts the old spin together with the space before it: "Front Grab 180" shrinks to "Front
    // Grab" and then takes " 360". The names hold no digits, so the first digit found belongs to a
    // spin.
    if (oldSpin != std::string::npos) entry.trickName.resize(oldSpin - 1);
    entry.trickName += spin;
}

}  // namespace

std::string_view GetNameForScoreType(Score type) {
    switch (type) {
        case Surfing: return "Surfing";
        case FrontGrab: return "Front Grab";
        case BackGrab: return "Back Grab";
        case Pipe: return "Pipe";
        case Aerial: return "Aerial";
        case AlleyOop: return "AlleyOop";
        case Superman: return "Superman";
        case SushiRoll: return "Sushi Roll";
        case Backflip: return "Backflip";
        case BacksideAir: return "Backside Air";
        case BacksideKerup: return "Backside Kerup";
        case RodeoFlip: return "Rodeo Flip";
        case Cutback: return "Cutback";
        case Snap: return "Snap";
        case Variety: return "Variety";
        case SomeVariety: return "Some Variety";
        default: return "";
    }
}

std::string_view GetExtraNameForScoreType(Score type, float degrees) {
    if (type != AerialRotation) return "";
    // Rounds down to a step, so 400 degrees give " 360" and 900 still give " 720". Rename relies
    // on the leading space.
    if (degrees >= 720) return " 720";
    if (degrees >= 540) return " 540";
    if (degrees >= 360) return " 360";
    return degrees >= 180 ? " 180" : "";
}

void ExecutedTrick::SetFinalScore(float performanceMultiplier, float chainMultiplier) {
    scoreBeforeMultipliers = score;
    // The score itself is overwritten last. With 100 points, a performance of 1.5 and a chain of
    // 2, the fields hold 100, 150 and 150, and the score ends at 300. A second call would multiply
    // that again.
    scoreForShowtime = scoreAfterPerformanceMultiplier = score * performanceMultiplier;
    score = chainMultiplier * score * performanceMultiplier;
}

ExecutedTrick* OpenTricks::GetTrickForType(Score type) {
    const auto found = std::ranges::find_if(entries_, [type](const ExecutedTrick& entry) {
        // Height goes to the first open air trick, such as a Backflip; when there is none, Add
        // opens an Aerial for it.
        return type == AerialHeight ? IsOneOf(entry.type, kAerialTricks) : entry.type == EntryTypeOf(type);
    });
    return found == entries_.end() ? nullptr : &*found;
}

const ExecutedTrick& OpenTricks::Add(Score source, float points, float degreesTurned, float now) {
    // A bonus replaces the open moves, which onDiscard hears of before the bonus gets its entry.
    if (source == Variety || source == SomeVariety) Clear();
    ExecutedTrick* entry = GetTrickForType(source);
    // The time is set at opening only, so further points don't put off the expiry.
    if (!entry) entry = &entries_.emplace_back(ExecutedTrick{.type = EntryTypeOf(source), .time = now});
    entry->accumulatedRotation += degreesTurned;
    entry->score += points;
    Rename(*entry, source);
    return *entry;
}

Score OpenTricks::VarietyBonus() const {
    if (entries_.size() < kMovesForVariety) return None;
    std::set<Score> types;
    for (const ExecutedTrick& entry : entries_) types.insert(entry.type);
    // Three entries of three types earn Variety, four entries of three types SomeVariety, and
    // three entries of two types nothing.
    if (types.size() == entries_.size()) return Variety;
    return types.size() >= kMovesForVariety ? SomeVariety : None;
}

std::optional<ExecutedTrick> OpenTricks::Take(Score type) {
    const auto found = std::ranges::find(entries_, type, &ExecutedTrick::type);
    if (found == entries_.end()) return std::nullopt;
    ExecutedTrick entry = std::move(*found);
    entries_.erase(found);
    return entry;
}

void OpenTricks::Expire(float now) {
    std::erase_if(entries_, [&](const ExecutedTrick& entry) {
        const bool expires = entry.type != Pipe && now - entry.time > kExpirySeconds;
        // Runs while the entries are being filtered, so onDiscard must not change them here.
        if (expires) Discard(entry);
        return expires;
    });
}

void OpenTricks::Clear() {
    // The list is emptied first, so onDiscard already finds it empty.
    for (const ExecutedTrick& entry : std::exchange(entries_, {})) Discard(entry);
}

}  // namespace driftline
