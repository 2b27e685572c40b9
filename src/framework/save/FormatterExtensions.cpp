/*
 * Frames the texts, dates and classes of the save file on a MemoryStream. A text is an int32 byte
 * count and its bytes. A class is its name, then fields, each a name, an int64 end offset and a
 * value, then a closing text. A writer calls BeginField, writes the value and calls EndField to
 * fill in the offset; on reading, that offset leads ReadClass past fields it can't place.
 */
#include "framework/save/FormatterExtensions.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/core/demangle.hpp>
#include <charconv>

#include "engine/core/Log.h"

namespace driftline::FormatterExtensions::detail {
namespace {

namespace chrono = std::chrono;

// Stands where the next field's name would, so a field of this name would end its class on
// reading.
constexpr std::string_view kTerminator = "EndOfStruct";

struct StoredDate {
    bool IsInRange() const {
        const auto within = [](int32_t value, int32_t min, int32_t max) { return value >= min && value <= max; };
        return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && within(hour, 0, 23) &&
               within(minute, 0, 59) && within(second, 0, 59) && within(millisecond, 0, 999);
    }

    // This order is the file's: WriteDate writes seven int32 values in it, and ReadDate copies all
    // 28 bytes at once.
    int32_t year, month, day, hour, minute, second, millisecond;
};

void ReadField(MemoryStream& stream, std::string_view name, std::string_view className,
               const std::function<bool(std::string_view)>& readField) {
    const auto endOffset = stream.ReadImage<int64_t>();
    if (std::cmp_less(endOffset, stream.Position())) throw StreamError("a field ends before it begins");
    try {
        if (!readField(name))
            Log::Warning("[SS] Can't parse variable '{}', not found in structure '{}'!", name, className);
    } catch (const StreamError&) {
        Log::Error("[SS] Failed to load field {}", name);
        throw;
    }
    // The offset decides where the next field starts, so an unknown field, or one whose reader
    // stopped early, doesn't shift what follows.
    stream.Seek(static_cast<size_t>(endOffset));
}

}  // namespace

std::string NestedName(std::type_index type) {
    std::string name = boost::core::demangle(type.name());
    boost::replace_first(name, "driftline::", "");
    boost::replace_all(name, "::", "+");
    return name;
}

void WriteString(MemoryStream& stream, std::string_view text) {
    stream.WriteImage(static_cast<int32_t>(text.size()));
    stream.WriteBytes(AsBytes(text));
}

std::string ReadString(MemoryStream& stream) {
    const auto length = stream.ReadImage<int32_t>();
    if (length < 0 || std::cmp_greater(length, stream.Remaining())) {
        Log::Error("[SS] Failed to load string (length = {})", length);
        throw StreamError("a text has an impossible length");
    }
    return std::string(AsText(stream.ReadBytes(static_cast<size_t>(length))));
}

void WriteDate(MemoryStream& stream, DateTime date) {
    // Rounds down even before 1970, so the time of day is never negative.
    const auto midnight = chrono::floor<chrono::days>(date);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss time(date - midnight);
    for (const int64_t part : std::initializer_list<int64_t>{
             int(day.year()), unsigned(day.month()), unsigned(day.day()), time.hours().count(), time.minutes().count(),
             time.seconds().count(), time.subseconds().count()}) {
        stream.WriteImage(static_cast<int32_t>(part));
    }
}

DateTime ReadDate(MemoryStream& stream) {
    const auto stored = stream.ReadImage<StoredDate>();
    const auto day = chrono::year(stored.year) / stored.month / stored.day;
    // The range check is needed beside ok(): chrono's month and day hold small integers, so a
    // month of 257 could turn into 1 and pass. ok() adds what depends on the month, such as 30
    // February.
    if (!stored.IsInRange() || !day.ok()) throw StreamError("a date is impossible");
    return chrono::sys_days(day) + chrono::hours(stored.hour) + chrono::minutes(stored.minute) +
           chrono::seconds(stored.second) + chrono::milliseconds(stored.millisecond);
}

int ParseEnumNumber(std::string_view text) {
    int number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    // "12" gives 12; "12x", an empty text and a number too large for an int throw.
    if (error != std::errc() || stop != text.end()) throw StreamError(fmt::format("unknown value '{}'", text));
    return number;
}

void FailOnNull(std::string_view objName) {
    Log::Error("[SS] Can't serialize null objects - There is no type available ({})!", objName);
    throw StreamError(fmt::format("{} has no value", objName));
}

size_t BeginField(MemoryStream& stream, std::string_view name) {
    WriteString(stream, name);
    const size_t offsetPosition = stream.Position();
    stream.WriteImage<int64_t>(0);
    return offsetPosition;
}

// The offset counts from the start of the stream. A field "hp" at position 0 has its name in bytes
// 0 to 5, the blank in 6 to 13 and an int32 value in 14 to 17, so 18 is written at position 6.
void EndField(MemoryStream& stream, size_t offsetPosition) {
    const size_t end = stream.Position();
    stream.Seek(offsetPosition);
    stream.WriteImage(static_cast<int64_t>(end));
    stream.Seek(end);
}

void EndClass(MemoryStream& stream) {
    WriteString(stream, kTerminator);
}

void ReadClass(MemoryStream& stream, std::string_view className,
               const std::function<bool(std::string_view)>& readField) {
    // Serves the log only; it isn't compared with className here.
    std::string storedName = "Unknown";
    try {
        storedName = ReadString(stream);
        while (stream.Remaining() > 0) {
            const std::string name = ReadString(stream);
            if (name == kTerminator) return;
            ReadField(stream, name, className, readField);
        }
    } catch (const StreamError&) {
        Log::Error("[SS] Failed to load class {}", storedName);
        throw;
    }
}

}  // namespace driftline::FormatterExtensions::detail
