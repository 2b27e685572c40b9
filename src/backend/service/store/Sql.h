#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

namespace driftline::backend {

/// A connection that prepares each statement once. Statements are string literals; values are always bound.
class Sql {
public:
    using Row = SQLite::Statement;

    explicit Sql(const std::filesystem::path& file)
        : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {}

    /// What `read` makes of each row of the result.
    template <class Reader, class... Values>
    auto All(const char* text, Reader read, const Values&... values) {
        Row& statement = Prepare(text, values...);
        std::vector<decltype(read(statement))> rows;
        while (statement.executeStep()) rows.push_back(read(statement));
        return rows;
    }

    /// The first column of a result of at most one row.
    template <class T, class... Values>
    std::optional<T> Value(const char* text, const Values&... values) {
        auto rows = All(text, FirstColumn<T>, values...);
        return rows.empty() ? std::nullopt : std::optional<T>(std::move(rows.front()));
    }

    template <class... Values>
    void Run(const char* text, const Values&... values) {
        Prepare(text, values...).exec();
    }

    template <class T>
    static T FirstColumn(Row& row) {
        if constexpr (std::is_same_v<T, std::string>) {
            return row.getColumn(0).getString();
        } else {
            return static_cast<T>(row.getColumn(0).getInt64());
        }
    }

    SQLite::Database database;

private:
    static constexpr int kBusyTimeoutMs = 5000;

    template <class... Values>
    Row& Prepare(const char* text, const Values&... values) {
        Row& statement = statements_.try_emplace(text, database, text).first->second;
        statement.tryReset();
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    std::unordered_map<const char*, Row> statements_;
};

}  // namespace driftline::backend
