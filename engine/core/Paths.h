#pragma once
// Data folders and path confinement. Every resource or data-file path that comes from the
// game or its data is normalised and kept inside its root: "..", absolute paths and links
// that lead out are refused with a warning.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Paths {
  public:
    // Where text resources ("Config/ConfigLevel") and asset files live.
    static std::filesystem::path ResourceRoot();
    static void SetResourceRoot(std::filesystem::path root);
    // The application's persistent data folder ($TAVIMOR_DATA, $XDG_DATA_HOME/tavimor, or
    // ~/.local/share/tavimor). Created on first use. With neither HOME nor XDG_DATA_HOME it
    // is <temporary folder>/tavimor-<uid>, made 0700 and refused when another user owns it
    // (a fresh private folder is then used for the run).
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    // Back to the defaults (environment: TAVIMOR_RESOURCES, TAVIMOR_DATA).
    static void ResetToDefaults();

    // `relative` under `root`, or nothing (with a warning) when it would leave the root.
    static std::optional<std::filesystem::path> Confine(const std::filesystem::path& root,
                                                        std::string_view relative);
    static std::optional<std::filesystem::path> Resource(std::string_view relative) {
        return Confine(ResourceRoot(), relative);
    }
    static std::optional<std::filesystem::path> PersistentData(std::string_view relative) {
        return Confine(PersistentDataPath(), relative);
    }
};

}  // namespace engine
