/*
 * Turns tab-separated text into records, choosing between an override file and the shipped
 * resource. LoadFromAssetPath first asks ReadOverride, which has OverrideProblem check the
 * override against bounds that ScaleOf measures on the shipped text; ReadLines then converts the
 * chosen text. Each record goes through BeginRecord, one ConvertCell per field until one fails,
 * then KeepRecord or DropRecord, so a bad line leaves no half-filled record. The lists fields and
 * typeCodes run in parallel and are filled in the constructor; a table without fields loads
 * nothing. RebuildIndex ends each load that gets as far as reading lines.
 */
#include "data/ZQConfigDataTable.h"

#include <algorithm>
#include <cmath>

#include "data/TypeCodeExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Files.h"

namespace ZQFramework {
namespace {

using engine::Log;
using engine::Text;

// Searched for anywhere in the first line, so a byte order mark in front of it does not hide it.
constexpr std::string_view kSeparatorMark = "sep=\t";
constexpr const char* kDateForm = "yyyy-MM-dd HH:mm:ss,fff";

// Lines ending in LF or CR LF; the terminator is not part of the line.
class LineReader {
  public:
    // Holds only a view, and the lines it returns are views too, so the text must outlive both.
    explicit LineReader(std::string_view text) : text_(text) {}
    std::optional<std::string_view> Next() {
        // Text that ends in a line feed yields no extra empty line: "a\n" gives "a" and then
        // nothing, while "a\n\n" gives "a" and one empty line.
        if (pos_ >= text_.size()) return std::nullopt;
        std::size_t end = text_.find('\n', pos_);
        std::string_view line;
        if (end == std::string_view::npos) {
            line = text_.substr(pos_);
            pos_ = text_.size();
        } else {
            line = text_.substr(pos_, end - pos_);
            pos_ = end + 1;
        }
        // Without this a blank CR LF line would not be empty, and the loaders would not see it as
        // the end of the table.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Refills the caller's vector, so one buffer serves a whole table; the cells are views into the
// line. There is always at least one cell: an empty line gives one empty cell, and "a" followed by
// a TAB gives "a" and an empty one.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Takes off every quote at both ends, not just one pair, and leaves quotes inside the text alone.
// Text made only of quotes becomes empty.
std::string StripQuotes(std::string_view s) {
    while (!s.empty() && s.front() == '"')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == '"')
        s.remove_suffix(1);
    return std::string(s);
}

bool ConvertEnum(std::string_view value, const engine::FieldInfo& field, void* record) {
    if (!field.enumEntries || field.enumEntries->empty()) return false;
    const auto& entries = *field.enumEntries;
    long long chosen = 0;
    // An empty cell stands for the smallest value, not the first registered: entries 3, 1, 2 give
    // 1. A cell of blanks is not empty and goes through the name search below.
    if (value.empty()) {
        chosen = entries.front().value;
        for (const auto& e : entries)
            chosen = std::min(chosen, e.value);
    } else {
        // Entries are matched by name only, ignoring case and surrounding blanks; the first match
        // wins. A numeral fails unless an entry bears it as its name.
        const std::string_view name = Text::Trim(value);
        const engine::EnumEntry* match = nullptr;
        for (const auto& e : entries) {
            if (Text::EqualsIgnoreCase(e.name, name)) {
                match = &e;
                break;
            }
        }
        if (!match) return false;
        chosen = match->value;
    }
    field.Set(record, engine::Value(static_cast<std::int64_t>(chosen)));
    return true;
}

// Where a byte of a table text lies: its line and its cell, both from 1.
std::string Place(std::size_t line, std::size_t column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The length of the UTF-8 sequence starting at `at`, or 0 when it is malformed.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte fixes the length. Continuation bytes 80 to BF cannot start a sequence, C0 and
    // C1 could only start overlong ones, and F5 upwards would pass the last code point.
    const std::size_t n = lead < 0x80                   ? 1
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    // Tested before the bytes after the lead are read, so a sequence cut off by the end of the
    // text is malformed rather than read past the end.
    if (n == 0 || at + n > text.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    if (n == 3 && ((lead == 0xE0 && byte(at + 1) < 0xA0) || (lead == 0xED && byte(at + 1) >= 0xA0)))
        return 0;  // overlong, or a surrogate
    if (n == 4 && ((lead == 0xF0 && byte(at + 1) < 0x90) || (lead == 0xF4 && byte(at + 1) >= 0x90)))
        return 0;  // overlong, or past U+10FFFF
    return n;
}

// Where the text stops being readable table text (malformed UTF-8, or a control character
// other than TAB, CR and LF), or nothing.
std::optional<std::string> UnreadableAt(std::string_view text) {
    // Columns count cells, not characters: a TAB moves to the next column and a line feed returns
    // to 1, so the place matches the cell numbers OverrideProblem reports.
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if (c == '\t') {
            ++column;
        } else if ((c < 0x20 && c != '\r') || c == 0x7F) {
            return Place(line, column) + ": a control character, not text";
        }
        const std::size_t n = Utf8Length(text, i);
        if (n == 0) return Place(line, column) + ": bytes that are not UTF-8 text";
        i += n;
    }
    return std::nullopt;
}

// The scale an override may reach, as a multiple of the shipped table's, with floors for
// columns that ship small or empty.
constexpr double kOverrideHeadroom = 10;
// The floors let small columns grow: a column whose largest number is 5 would otherwise be held to
// 50, but gets 100.
constexpr double kMinNumberBound = 100;
constexpr std::size_t kMinEntryBound = 20;
constexpr std::size_t kMinRecordBound = 100;

// The codes ConvertCell reads as int32, int64, float and double; the two must stay in step.
bool IsNumberCode(int typeCode) {
    return typeCode == 9 || typeCode == 11 || typeCode == 13 || typeCode == 14;
}

// Calls fn with each number a cell holds: the whole cell in a number column, else every run of
// digits (with a decimal point) in a list such as "MeoXanh,4;MeoCu,2" or "1;2;3".
template <typename Fn>
void ForEachNumber(std::string_view cell, bool numberColumn, Fn&& fn) {
    if (numberColumn) {
        // The absolute value is passed on, so -500 is measured as 500 and a large negative number
        // cannot slip under the bound. A cell that does not parse as a whole falls through to the
        // search for digits.
        if (const auto whole = Text::TryParseDouble(cell)) return fn(std::fabs(*whole));
    }
    const auto digit = [&](std::size_t i) { return cell[i] >= '0' && cell[i] <= '9'; };
    for (std::size_t i = 0; i < cell.size();) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        // A run takes digits and points but no sign, so "a,-4" yields 4. Digits within names count
        // as well: "Meo2,4" yields 2 and 4.
        std::size_t end = i;
        while (end < cell.size() && (digit(end) || cell[end] == '.'))
            ++end;
        if (const auto v = Text::TryParseDouble(cell.substr(i, end - i))) fn(*v);
        i = end;
    }
}

// Counts separators plus one, so "1;2;3" has three entries and so has "1;2;", whose last entry is
// empty.
std::size_t EntryCount(std::string_view cell) {
    return cell.empty() ? 0
                        : 1 + static_cast<std::size_t>(std::count(cell.begin(), cell.end(), ';'));
}

std::string NumberText(double v) {
    return Text::ToString(v);
}

}  // namespace

// What the shipped table reaches, per column.
struct ZQConfigDataTableBase::Scale {
    std::vector<double> largest;       // largest number a column holds
    std::vector<bool> holdsNumbers;    // a text column whose cells hold numbers
    std::vector<std::size_t> longest;  // most entries in one cell
    std::size_t records = 0;

    // A column that ships at most 40 may reach 400; one that ships at most 5 may reach 100.
    double NumberBound(std::size_t f) const {
        return std::max(kMinNumberBound, kOverrideHeadroom * largest[f]);
    }
    // A longest list of 3 entries allows 30, one of a single entry allows 20.
    std::size_t EntryBound(std::size_t f) const {
        return std::max(kMinEntryBound, static_cast<std::size_t>(kOverrideHeadroom) * longest[f]);
    }
    // With 30 shipped records the bound is 300; with 7, or with no shipped text at all, it is 100.
    std::size_t RecordBound() const {
        return std::max(kMinRecordBound, static_cast<std::size_t>(kOverrideHeadroom) * records);
    }
};

ZQConfigDataTableBase::ZQConfigDataTableBase(const engine::TypeInfo* recordType,
                                             std::string fallbackName)
    : recordTypeName(recordType ? recordType->name : std::move(fallbackName)) {
    // A null record type leaves fields empty, which the loaders test before doing anything else.
    if (!recordType) return;
    for (const engine::FieldInfo* f : recordType->AllFields()) {
        // Each field is copied and its code pushed in the same pass, so typeCodes[i] always
        // belongs to fields[i]. Enumerations get 0 whatever their type name says.
        fields.push_back(*f);
        typeCodes.push_back(
            f->kind == engine::FieldKind::Enum ? 0 : TypeCodeExtensions::AsTypeCode(f->type));
    }
}

bool ZQConfigDataTableBase::ConvertData(std::string_view value, const engine::FieldInfo& field,
                                        void* record) {
    // A static call has no table to take a stored code from, so the code is worked out afresh
    // here; the loaders call ConvertCell with the stored one.
    const int code =
        field.kind == engine::FieldKind::Enum ? 0 : TypeCodeExtensions::AsTypeCode(field.type);
    return ConvertCell(value, field, code, record);
}

bool ZQConfigDataTableBase::ConvertCell(std::string_view value, const engine::FieldInfo& field,
                                        int typeCode, void* record) {
    // The code must match the field's real type, since Ref writes straight into the record as that
    // type. Int32, int64 and float never fail, whereas bool, double, date and enumeration can fail
    // and so cost the record.
    switch (typeCode) {
        case 0:
            return ConvertEnum(value, field, record);
        case 3: {  // bool
            std::optional<bool> b = Text::TryParseBool(value);
            // The parser is asked first; "0" and "1" are then accepted as exact text, without
            // trimming.
            if (!b && value == "0") b = false;
            if (!b && value == "1") b = true;
            if (!b) return false;
            field.Ref<bool>(record) = *b;
            return true;
        }
        case 9:  // int32: text that does not parse gives 0
            field.Ref<std::int32_t>(record) = Text::TryParseInt32(value).value_or(0);
            return true;
        case 11:
            field.Ref<std::int64_t>(record) = Text::TryParseInt64(value).value_or(0);
            return true;
        case 13:
            field.Ref<float>(record) = Text::TryParseFloat(value).value_or(0.0f);
            return true;
        case 14: {
            const auto d = Text::TryParseDouble(value);
            if (!d) return false;
            field.Ref<double>(record) = *d;
            return true;
        }
        case 16: {
            const auto d = Text::TryParseExact(value, kDateForm);
            if (!d) return false;
            field.Ref<engine::DateTime>(record) = *d;
            return true;
        }
        case 18:
            field.Ref<std::string>(record) = StripQuotes(value);
            return true;
        // A field of a type not listed fails on every cell, so a record class that has one never
        // yields a record.
        default:
            return false;
    }
}

// Strict where the shipped tables are lenient: every cell must read as its field, an empty
// number cell being 0.
bool ZQConfigDataTableBase::CellReads(std::string_view value, std::size_t field) {
    // ConvertCell turns unreadable int32, int64 and float text into 0 and reports success, so
    // these three are parsed directly here: "abc" is refused, an empty cell accepted.
    switch (typeCodes[field]) {
        case 9:
            return value.empty() || Text::TryParseInt32(value).has_value();
        case 11:
            return value.empty() || Text::TryParseInt64(value).has_value();
        case 13:
            return value.empty() || Text::TryParseFloat(value).has_value();
        default: {
            // The other types are judged by converting them for real into a throwaway record. This
            // borrows BeginRecord and DropRecord, so it must not run while a record is being
            // filled; ReadOverride finishes before ReadLines begins.
            void* scratch = BeginRecord();
            const bool ok = ConvertCell(value, fields[field], typeCodes[field], scratch);
            DropRecord();
            return ok;
        }
    }
}

// Measures the text without converting it, so lines whose cells would fail conversion still count
// towards the scale. Empty text gives zeros throughout, leaving only the floors.
ZQConfigDataTableBase::Scale ZQConfigDataTableBase::ScaleOf(std::string_view shipped) const {
    Scale scale;
    scale.largest.assign(fields.size(), 0.0);
    scale.holdsNumbers.assign(fields.size(), false);
    scale.longest.assign(fields.size(), 0);
    LineReader reader(shipped);
    std::optional<std::string_view> line = reader.Next();
    if (line && line->find(kSeparatorMark) != std::string_view::npos) line = reader.Next();
    std::vector<std::string_view> cells;
    // At this point line holds the header, and the first Next of the loop steps past it. As in
    // ReadLines, the first empty line ends the table.
    for (line = reader.Next(); line && !line->empty(); line = reader.Next(), ++scale.records) {
        SplitCells(*line, cells);
        for (std::size_t f = 0; f < fields.size() && f < cells.size(); ++f) {
            ForEachNumber(cells[f], IsNumberCode(typeCodes[f]), [&](double v) {
                // An infinite shipped value would raise the bound to infinity and so switch the
                // check off for its column.
                if (std::isfinite(v)) scale.largest[f] = std::max(scale.largest[f], v);
                scale.holdsNumbers[f] = true;
            });
            scale.longest[f] = std::max(scale.longest[f], EntryCount(cells[f]));
        }
    }
    return scale;
}

// Where a cell goes past the shipped table's scale, or nothing.
std::optional<std::string> ZQConfigDataTableBase::BeyondScale(std::string_view cell, std::size_t f,
                                                              const Scale& scale) const {
    const int code = typeCodes[f];
    const bool numbers = IsNumberCode(code);
    if (!numbers && code != 18) return std::nullopt;                // bools, dates, enumerations
    // This also skips the entry count, so a text column that ships no digits has no bound on its
    // lists either.
    if (code == 18 && !scale.holdsNumbers[f]) return std::nullopt;  // plain text
    if (code == 18 && EntryCount(cell) > scale.EntryBound(f))
        return std::to_string(EntryCount(cell)) + " entries in " + fields[f].name +
               " are more than the bound of " + std::to_string(scale.EntryBound(f));
    std::optional<std::string> beyond;
    const double bound = scale.NumberBound(f);
    ForEachNumber(cell, numbers, [&](double v) {
        // Written as a negated comparison so that NaN, which compares false with everything,
        // counts as beyond the bound. Only the first offending number is kept for the message.
        if (!beyond && !(v <= bound))
            beyond = NumberText(v) + " in " + fields[f].name + " is beyond the bound of " +
                     NumberText(bound);
    });
    return beyond;
}

std::optional<std::string> ZQConfigDataTableBase::OverrideProblem(std::string_view text,
                                                                  std::string_view shipped) {
    // The whole text is checked for readability first, including what follows the first empty
    // line, which the record loop below never reaches.
    if (auto unreadable = UnreadableAt(text)) return unreadable;
    const Scale scale = ScaleOf(shipped);
    LineReader reader(text);
    std::size_t lineNumber = 1;
    std::optional<std::string_view> line = reader.Next();
    if (line && line->find(kSeparatorMark) != std::string_view::npos) {
        line = reader.Next();
        ++lineNumber;
    }
    if (!line) return "holds no header and no record";
    std::size_t records = 0;
    std::vector<std::string_view> cells;
    for (line = reader.Next(), ++lineNumber; line && !line->empty();
         line = reader.Next(), ++lineNumber, ++records) {
        // `records` counts the lines already accepted, so with a bound of 100 the 101st record is
        // refused.
        if (records >= scale.RecordBound())
            return Place(lineNumber, 1) + ": more records than the bound of " +
                   std::to_string(scale.RecordBound());
        SplitCells(*line, cells);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // A missing cell is checked as empty text, just as ReadLines will later read it, so
            // what passes here is what gets loaded.
            const std::string_view cell = i < cells.size() ? cells[i] : std::string_view{};
            // Readability comes before scale, so text that is not a number is reported as such and
            // not measured by its digits.
            if (!CellReads(cell, i))
                return Place(lineNumber, i + 1) + ": \"" + std::string(cell) +
                       "\" does not read as " + fields[i].name;
            if (auto beyond = BeyondScale(cell, i, scale))
                return Place(lineNumber, i + 1) + ": " + *beyond;
        }
    }
    if (records == 0) return Place(lineNumber, 1) + ": holds no record";
    return std::nullopt;
}

// The override's text when there is one and it is sound; an override that cannot be read,
// holds no record or has a cell that does not read is reported, and the shipped table is used.
std::optional<std::string> ZQConfigDataTableBase::ReadOverride(const std::string& path) {
    // Most tables have no override: a plain existence test first, and the confined path (which
    // resolves links) only for a file that is there.
    const std::string relative = path + ".csv";
    if (!engine::Files::Exists(engine::Paths::PersistentDataPath() / relative)) return std::nullopt;
    const auto file = engine::Paths::PersistentData(relative);
    // A file that exists but gets no confined path is passed over without a log line, and the
    // caller uses the shipped table.
    if (!file) return std::nullopt;
    auto text = engine::Files::ReadAllText(*file);
    // The shipped text is loaded here only to measure its scale, and only once the override has
    // been read. If there is none, the floors alone set the bounds.
    const std::string shipped = text ? engine::Resources::LoadText(path).value_or("") : "";
    const std::optional<std::string> problem =
        text ? OverrideProblem(*text, shipped) : std::optional<std::string>("cannot be read");
    if (!problem) return text;
    Log::Errorf("Config override {} {}; the shipped table is used instead", file->string(),
                *problem);
    return std::nullopt;
}

void ZQConfigDataTableBase::LoadFromAssetPath(const std::string& path) {
    if (fields.empty()) return;
    // An override replaces the shipped text entirely; rows of the two are never merged.
    std::optional<std::string> text = ReadOverride(path);
    if (!text) text = engine::Resources::LoadText(path);
    // With neither text the records already held stay as they were and the index is not rebuilt.
    if (!text) {
        Log::Info("not found or not readable");
        // Without its table the game runs empty (no levels, no machines): an error, with where
        // it was looked for.
        Log::Errorf("Config table {} not found or not readable: {} under {}",
                    path.substr(path.find_last_of('/') + 1), path,
                    engine::Paths::ResourceRoot().string());
        return;
    }
    ReadLines(*text, path, true);
}

void ZQConfigDataTableBase::LoadFromAssetBundle(const std::optional<std::string>& textAsset,
                                                const std::string& path) {
    // Overrides are not consulted on this route, and a missing asset is passed over without a log
    // line.
    if (fields.empty() || !textAsset) return;
    ReadLines(*textAsset, path, false);
}

// The reader of the two loaders above; `padShortLines` reads a short line's missing cells as
// empty text (the file loader), otherwise a short line is logged and dropped.
void ZQConfigDataTableBase::ReadLines(std::string_view text, const std::string& path,
                                      bool padShortLines) {
    LineReader reader(text);
    std::optional<std::string_view> line = reader.Next();
    if (line && line->find(kSeparatorMark) != std::string_view::npos) line = reader.Next();
    if (line) {
        // Steps past the header, whose names are not compared with the fields: cells are matched
        // by position alone.
        line = reader.Next();
        std::vector<std::string_view> cells;
        for (int n = 1; line && !line->empty(); line = reader.Next(), ++n) {
            SplitCells(*line, cells);
            const auto where = [&] { return "Load config " + path + " line " + std::to_string(n); };
            // With padding on, a short line goes ahead, and each missing cell is converted as
            // empty text: 0 for an int32, the smallest value for an enumeration.
            if (!padShortLines && cells.size() < fields.size()) {
                Log::Error(std::string(*line));
                Log::Error(where() + " error " + std::to_string(cells.size()) + "," +
                           std::to_string(fields.size()));
                continue;
            }
            void* record = BeginRecord();
            bool ok = true;
            // Stops at the first cell that fails, so one cell is logged for each dropped record.
            for (std::size_t i = 0; i < fields.size() && ok; ++i) {
                const std::string_view cell = i < cells.size() ? cells[i] : std::string_view{};
                if (ConvertCell(cell, fields[i], typeCodes[i], record)) continue;
                ok = false;
                if (padShortLines)
                    Log::Error(std::to_string(i) + " | " + std::string(cell));
                else
                    Log::Error(std::string(cell));
            }
            if (ok) {
                KeepRecord();
            } else {
                DropRecord();
                Log::Error(where() + " error text:" + std::string(*line));
            }
        }
    }
    // Runs even when no record was kept. Since loading appends, the index has to cover records
    // from earlier loads as well.
    RebuildIndex();
}

void ZQConfigDataTableBase::LoadFromString(const std::string& data) {
    if (data.empty() || fields.empty()) return;
    std::string cleaned = data;
    const std::string mark = "sep=\t\n";
    // Removes the mark wherever it occurs, not just at the start. The search resumes at the same
    // position because the erase has moved the following text there.
    for (std::size_t at = cleaned.find(mark); at != std::string::npos; at = cleaned.find(mark, at))
        cleaned.erase(at, mark.size());
    // The cells below are views into these strings, so the list must stay alive and unchanged
    // while records are read.
    const std::vector<std::string> lines = Text::Split(cleaned, '\n');
    std::vector<std::string_view> cells;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) break;
        SplitCells(line, cells);
        const auto where = [&] {
            return "Load config " + recordTypeName + " line " + std::to_string(i + 1);
        };
        // Short lines are dropped here, never padded, and this is what lets the loop below use
        // cells[f] without a bounds test.
        if (cells.size() < fields.size()) {
            Log::Error(line);
            Log::Error(where() + " error " + std::to_string(cells.size()) + "," +
                       std::to_string(fields.size()));
            continue;
        }
        void* record = BeginRecord();
        bool ok = true;
        for (std::size_t f = 0; f < fields.size() && ok; ++f) {
            if (ConvertCell(cells[f], fields[f], typeCodes[f], record)) continue;
            ok = false;
            Log::Error(where() + " error text: '" + std::string(cells[f]) + "'");
        }
        if (ok)
            KeepRecord();
        else
            DropRecord();
    }
    RebuildIndex();
}

}  // namespace ZQFramework
