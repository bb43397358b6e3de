#pragma once
// Starts a level the way a player does: through the title's Play button and the main
// menu's level grid, once the game has booted. Driven once a frame by the executable.
#include <string>

class LevelStart {
  public:
    explicit LevelStart(int level) : level_(level) {}

    void Frame();
    bool failed() const { return stage_ == Stage::Failed; }

  private:
    enum class Stage { Title, Menu, Started, Failed };

    void OnTitle();
    void OnMenu();
    void Fail(const std::string& why);

    int level_;
    Stage stage_ = Stage::Title;
    int frames_ = 0;
    bool loadingTables_ = false;
};
