// The names that `--scene` accepts: the scene documents under Scenes/ and
// the views of the screen flow, each of which starts the run in its scene
// (the flow then opens that view, as it does for a screen's own scene).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Racing {

class SceneCatalog {
public:
    /// A flow view and the scene it is shown in.
    struct View {
        std::string key;
        std::string scene;
    };

    /// What the resources hold; an unreadable flow graph is logged and gives no views.
    static SceneCatalog Read();

    /// The scene documents, by name, sorted.
    const std::vector<std::string>& Scenes() const { return m_Scenes; }
    /// The flow's views, in the graph's order.
    const std::vector<View>& Views() const { return m_Views; }

    /// The scene a name starts the run in: a scene of that name, else the
    /// scene of the view with that key (when that scene exists); nothing
    /// when it is neither.
    std::optional<std::string> Resolve(std::string_view name) const;

    /// The known scenes and views for a person, a line each.
    std::string Describe() const;

private:
    std::vector<std::string> m_Scenes;
    std::vector<View> m_Views;
};

}  // namespace Tamsel::Racing
