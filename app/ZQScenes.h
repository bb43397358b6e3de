/*
 * Compile-time names for the scenes, plus an array for walking through them; the text must stay
 * equal to the literals used elsewhere, such as the keys of the transition table behind
 * ZQLoading::ForScene.
 */
#pragma once
#include <string_view>

// Every scene name the game loads. `MainMenu` is the title scene and `Map` the main menu.
struct ZQScenes {
    static constexpr std::string_view Intro = "Scene_Intro";
    static constexpr std::string_view Splash = "Scene_Splash";
    static constexpr std::string_view MainMenu = "Scene_Login";
    static constexpr std::string_view ComeBackMainMenu = "Scene_ComeBackMenu";
    static constexpr std::string_view MainGame = "Scene_ActionPhase";
    static constexpr std::string_view Inbox = "Scene_Inbox";
    static constexpr std::string_view Online = "Scene_Online";
    static constexpr std::string_view Map = "Scene_MainMenu";
    static constexpr std::string_view Gallery = "Scene_Gallery";
    static constexpr std::string_view Achievement = "Scene_Achievement";
    static constexpr std::string_view HighScore = "Scene_HighScore";
    static constexpr std::string_view Shop = "Scene_Shop";
    static constexpr std::string_view Friend = "Scene_Friend";
    static constexpr std::string_view Test = "Scene_LevelEditor";

    // Filled by hand, so a new constant must be added here too. Splash and Test have no entry in
    // the transition table: ForScene gives null for them, and ZQSceneManager::Load then keeps the
    // previous transition.
    static constexpr std::string_view All[] = {
        Intro, Splash,  MainMenu,    ComeBackMainMenu, MainGame, Inbox,  Online,
        Map,   Gallery, Achievement, HighScore,        Shop,     Friend, Test};
};
