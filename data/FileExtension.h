#pragma once
// Reads and writes configuration tables as ".csv" files keyed by their first column, so a
// tool can edit a table and save it where the table reader looks for an override. Paths are
// given without the extension and must lie inside the persistent data folder (a relative
// path is taken from there); anything else is refused with an error.
#include <map>
#include <string>
#include <vector>

class FileExtension {
  public:
    using TableMap = std::map<int, std::vector<std::string>>;

    // Record lines by their key (strict int parse); the header and empty lines are skipped.
    // Throws for a missing file, a key that is not a number, or a key given twice.
    static TableMap ReadFile(const std::string& path);
    static std::string GetFirstLine(const std::string& path);
    // UTF-16 little-endian with a byte-order mark: the header, then one line per key in
    // ascending order. Then the loaded tables are dropped so the next load reads the file.
    static void WriteFile(const std::string& path, const TableMap& data,
                          const std::string& firstLine);
};
