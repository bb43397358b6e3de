/*
 * Loads a tab-separated table into a map and writes such a map back. Both directions resolve the
 * path through TableFile first, so reading and writing share one folder limit. Failures are
 * reported as exceptions.
 */
#include "data/FileExtension.h"

#include <filesystem>
#include <stdexcept>

#include "data/ZQConfigManager.h"
#include "engine/core/Text.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"

using engine::Text;
namespace fs = std::filesystem;

namespace {

// The file for a caller's path, kept inside the persistent data folder.
fs::path TableFile(const std::string& path) {
    const fs::path root = engine::Paths::PersistentDataPath();
    std::string relative = path + ".csv";
    const fs::path given(relative);
    // An absolute path is rewritten relative to the root: under /data, /data/t/x.csv becomes
    // t/x.csv. With no relative form, ".." stands in, so that Confine refuses it instead of seeing
    // an empty path.
    if (given.is_absolute()) {
        const fs::path rel = given.lexically_normal().lexically_relative(root.lexically_normal());
        relative = rel.empty() ? std::string("..") : rel.generic_string();
    }
    auto confined = engine::Paths::Confine(root, relative);
    if (!confined) throw std::invalid_argument("table file outside the data folder: " + path);
    return *confined;
}

std::string ReadText(const std::string& path) {
    const fs::path file = TableFile(path);
    // A missing file and a failed read both end in the same error below.
    auto text = engine::Files::Exists(file) ? engine::Files::ReadAllText(file) : std::nullopt;
    if (!text) throw std::runtime_error("Could not find file '" + file.string() + "'.");
    return *text;
}

}  // namespace

FileExtension::TableMap FileExtension::ReadFile(const std::string& path) {
    const std::vector<std::string> lines = Text::Split(ReadText(path), '\n');
    TableMap map;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        std::vector<std::string> cells = Text::Split(lines[i], '\t');
        // The line "5", tab, "a", tab, "b" gives key 5 with the cells "a" and "b"; the key is
        // removed from the cells, as WriteFile puts it back itself.
        const int key = Text::ParseInt32(cells[0]);
        cells.erase(cells.begin());
        if (!map.emplace(key, std::move(cells)).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(key));
    }
    return map;
}

std::string FileExtension::GetFirstLine(const std::string& path) {
    return Text::Split(ReadText(path), '\n').front();
}

void FileExtension::WriteFile(const std::string& path, const TableMap& data,
                              const std::string& firstLine) {
    std::string text = firstLine + "\n";
    for (const auto& [key, values] : data) {
        text += std::to_string(key);
        // Values are written without escaping, so they must hold no tab or line break, which
        // ReadFile would take as a separator.
        for (const auto& v : values)
            text += "\t" + v;
        text += "\n";
    }
    const fs::path file = TableFile(path);
    std::error_code ec;
    // The error code is not checked here; if the folder is still absent, the write below fails and
    // throws.
    fs::create_directories(file.parent_path(), ec);
    if (!engine::Files::WriteAllTextUtf16Atomic(file, text))
        throw std::runtime_error("cannot write " + file.string());
    ZQConfigManager::Instance().UnloadAll();
}
