#pragma once
// Lays out every text on screen as it would be drawn, without drawing, and says what
// does not fit: for checks that every screen reads well in every language.
#include <set>
#include <string>
#include <vector>

namespace engine {
class Application;
class GameObject;
class Text;
}  // namespace engine

namespace testing_support {

struct ShownText {
    const engine::Text* text = nullptr;
    float pixelsPerUnit = 0;
};

// The texts the next frame would draw, with the scale each is drawn at.
std::vector<ShownText> ShownTexts(engine::Application& app);
// "Canvas/UIHome/Content/Title".
std::string PathOf(const engine::GameObject& go);

// One line per fault of every text shown: a character no face has, a text wider or
// taller than its box at the size drawn, lines dropped, a word cut inside, a term
// shrunk below 60 %. Each line: "where | path | term | text | fault".
std::vector<std::string> TextFaults(engine::Application& app, const std::string& where);

// One line per text shown that reads as a term's text in another language than the one
// shown (a translation written with SetText does not follow a switch): "where | path |
// term | text | ...".
std::vector<std::string> StaleTexts(engine::Application& app, const std::string& where);

// Names of the views (VornView) in the scene, and of those shown now.
std::set<std::string> ViewNames(engine::Application& app, bool shownOnly);

}  // namespace testing_support
