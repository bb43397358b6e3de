/*
 * Writes the profile maps as compact JSON objects by joining strings, and wraps the readers so
 * that callers always get a map. Each Get function passes a fresh map to its Read counterpart,
 * logs the problem if there is one, and returns whatever was filled in. The written forms must
 * stay in step with what those readers expect.
 */
#include "online/messages/NetworkUtil.h"

#include <string_view>

#include "engine/core/Log.h"

namespace {

// An item id between double quotes. Ids are plain names; a quote, backslash or control
// character would break the text for the next reading, so those are escaped.
std::string QuotedKey(std::string_view key) {
    std::string out = "\"";
    for (const char c : key) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char* digits = "0123456789ABCDEF";
            out += "\\u00";
            out.push_back(digits[(c >> 4) & 0xF]);
            out.push_back(digits[c & 0xF]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

}  // namespace

std::string NetworkUtil::GetStageString(const StageMap& stageList) {
    std::string out = "{";
    for (const auto& [key, info] : stageList) {
        // More than the opening brace means an entry came before, so a comma is due.
        if (out.size() > 1) out.push_back(',');
        // The name comes from m_Id, not from the map key. ReadStage keys by that name, so the two
        // must agree for the map to survive a round trip.
        out += "\"" + std::to_string(info.m_Id) + "\":" + std::to_string(info.m_Score);
    }
    return out + "}";
}

std::string NetworkUtil::GetInventoryString(const InventoryMap& inventoryList) {
    std::string out = "{";
    for (const auto& [key, info] : inventoryList) {
        if (out.size() > 1) out.push_back(',');
        // Here the map key itself is the name.
        out += QuotedKey(key) + ":" + std::to_string(info.m_Count);
    }
    return out + "}";
}

std::string NetworkUtil::GetAchievementString(const AchievementMap& achievementList) {
    std::string out = "{";
    for (const auto& [key, info] : achievementList) {
        if (out.size() > 1) out.push_back(',');
        // The order is progress, complete, gift taken; ReadAchievement reads by position and takes
        // only 1 as true.
        out += "\"" + std::to_string(info.m_Id) + "\":[" + std::to_string(info.m_Complete) + "," +
               (info.m_Is_Complete ? "1" : "0") + "," + (info.m_Is_GetGift ? "1" : "0") + "]";
    }
    return out + "}";
}

StageMap NetworkUtil::GetStage(const std::string& text) {
    StageMap map;
    if (const auto problem = ReadStage(text, map)) engine::Log::Info(*problem);
    return map;
}

InventoryMap NetworkUtil::GetInventory(const std::string& text) {
    InventoryMap map;
    if (const auto problem = ReadInventory(text, map)) engine::Log::Info(*problem);
    return map;
}

AchievementMap NetworkUtil::GetAchievement(const std::string& text) {
    AchievementMap map;
    if (const auto problem = ReadAchievement(text, map)) engine::Log::Info(*problem);
    return map;
}
