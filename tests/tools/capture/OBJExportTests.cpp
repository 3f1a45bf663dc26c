// The OBJ text of a mesh: mirrored in x with each triangle's winding
// reversed, one material line pair per sub-mesh (the last material reused
// past the end of the list), the empty separator lines kept when normals or
// texture coordinates are missing, and numbers that read back to the same
// float whatever the process's locale, checked by an outside OBJ reader.
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/framework/tracks/MeshFileSupport.h"
#include "tests/support/EngineTestFixture.h"
#include "tools/capture/OBJExportUtility.h"

namespace OBJExportTesting {

using Tamsel::Racing::OBJExportUtility;

// Each test builds a mesh, hangs it on an object through Holder and compares the text from
// MeshToString with OBJ lines written out in full. The comparisons are exact, so the order of the
// blocks, the blank lines between them and the spelling of each number are all pinned. The last
// test also parses the text back into floats and compares those with the mesh.
class OBJExportTest : public EngineTesting::EngineTest {
protected:
    /// A holder named "Crate" with the mesh, and a renderer with these materials unless `withRenderer` is false.
    static Engine::MeshFilter& Holder(std::shared_ptr<Engine::Mesh> mesh, const std::vector<std::string>& materials,
                                      bool withRenderer = true) {
        // The mesh may be null: the test of a holder without a mesh relies on that, and the
        // object's name is what its error message must contain.
        Engine::GameObject* object = Engine::GameObject::Create("Crate");
        auto* filter = object->AddComponent<Engine::MeshFilter>();
        filter->setSharedMesh(std::move(mesh));
        // Without a renderer the materials argument is ignored, which gives the exporter a mesh
        // with no material list at all.
        if (withRenderer) {
            std::vector<std::shared_ptr<Engine::Material>> list;
            for (const std::string& name : materials) {
                list.push_back(std::make_shared<Engine::Material>("Unlit/Color"));
                list.back()->setName(name);
            }
            object->AddComponent<Engine::MeshRenderer>()->setSharedMaterials(std::move(list));
        }
        return *filter;
    }

    // The coordinates are exact in binary (4.5, -0.25, 0.5), so their decimal text is short and
    // certain. With false, the normals and texture coordinates are left unset.
    static std::shared_ptr<Engine::Mesh> Triangle(bool withNormalsAndUv) {
        auto mesh = std::make_shared<Engine::Mesh>();
        mesh->setVertices({{1, 2, 3}, {4.5f, 0, -0.25f}, {0, 1, 0}});
        if (withNormalsAndUv) {
            mesh->setNormals({{0, 0, 1}, {-1, 0, 0}, {0.5f, 0.5f, 0}});
            mesh->setUv({{0, 0}, {1, 0}, {0.25f, 1}});
        }
        mesh->setTriangles({0, 1, 2});
        return mesh;
    }
};

// Normals are mirrored like positions, so (-1, 0, 0) is written as "1 0 0", while texture
// coordinates are left alone. OBJ counts from 1: corners 0, 1, 2 trade places to 1, 0, 2 and are
// written 2, 1, 3, with the same index for position, texture coordinate and normal.
TEST_F(OBJExportTest, WritesMirroredVerticesAndReversedFacesUnderTheirMaterial) {
    // x is negated (a zero stays unsigned); the first two corners of the face trade places.
    EXPECT_EQ(OBJExportUtility::MeshToString(Holder(Triangle(true), {"Paint"})),
              "g Crate\n"
              "v -1 2 3\nv -4.5 0 -0.25\nv 0 1 0\n"
              "\n"
              "vn 0 0 1\nvn 1 0 0\nvn -0.5 0.5 0\n"
              "\n"
              "vt 0 0\nvt 1 0\nvt 0.25 1\n"
              "\n"
              "usemtl Paint\nusemap Paint\n"
              "f 2/2/2 1/1/1 3/3/3\n");
}

// Of the four line ends after the last vertex, one closes its line and three are the separators
// that otherwise stand after the v, vn and vt blocks.
TEST_F(OBJExportTest, KeepsTheSeparatorLinesWithoutNormalsOrTextureCoordinates) {
    EXPECT_EQ(OBJExportUtility::MeshToString(Holder(Triangle(false), {"Paint"})),
              "g Crate\nv -1 2 3\nv -4.5 0 -0.25\nv 0 1 0\n\n\n\nusemtl Paint\nusemap Paint\nf 2/2/2 1/1/1 3/3/3\n");
}

TEST_F(OBJExportTest, NamesEachSubMeshAfterItsMaterialAndReusesTheLastOne) {
    struct Case {
        std::vector<std::string> materials;
        bool withRenderer;
        std::string first, second;
        bool warns;
    };
    // Two sub-meshes meet two materials, one material and no renderer. Both short cases expect a
    // single warning for the whole mesh.
    const Case cases[] = {
        {{"Body", "Glass"}, true, "Body", "Glass", false},
        {{"Body"}, true, "Body", "Body", true},
        {{}, false, "default", "default", true},
    };
    for (const Case& c : cases) {
        auto mesh = std::make_shared<Engine::Mesh>();
        mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
        mesh->setSubMeshCount(2);
        mesh->SetTriangles({0, 1, 2}, 0);
        // The second sub-mesh checks the winding on two faces: 1, 3, 2 becomes 3, 1, 2 and is
        // written 4, 2, 3; then 2, 3, 0 becomes 3, 2, 0 and is written 4, 3, 1.
        mesh->SetTriangles({1, 3, 2, 2, 3, 0}, 1);
        // The capture is made anew in each round, so warnings of one case are not counted in the
        // next.
        Engine::ScopedLogCapture log;
        const std::string text = OBJExportUtility::MeshToString(Holder(mesh, c.materials, c.withRenderer));
        const std::string faces = "\nusemtl " + c.first + "\nusemap " + c.first + "\nf 2/2/2 1/1/1 3/3/3\n" +
                                  "\nusemtl " + c.second + "\nusemap " + c.second +
                                  "\nf 4/4/4 2/2/2 3/3/3\nf 4/4/4 3/3/3 1/1/1\n";
        // The sizes are unsigned: with a shorter text the subtraction below would wrap round and
        // substr would throw.
        ASSERT_GE(text.size(), faces.size()) << c.first;
        EXPECT_EQ(text.substr(text.size() - faces.size()), faces) << c.first;
        EXPECT_EQ(log->Count(Engine::LogType::Warning), c.warns ? 1u : 0u) << c.first;
    }
}

TEST_F(OBJExportTest, AHolderWithoutAMeshGivesNoTextAndAnError) {
    Engine::ScopedLogCapture log;
    EXPECT_EQ(OBJExportUtility::MeshToString(Holder(nullptr, {"Paint"})), "");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Crate"));
}

/// A numeric locale with a decimal comma for the process while it lives: the
/// C library's when one is installed, and a comma-point facet for C++ streams.
class DecimalCommaLocale {
public:
    // std::locale::global returns the locale it replaces, which is kept for the destructor. The
    // new locale takes ownership of the CommaPoint facet. Being built from a facet it has no name,
    // so the C library's locale is set separately below.
    DecimalCommaLocale() : m_Previous(std::locale::global(std::locale(std::locale::classic(), new CommaPoint))) {
        // A null name only asks for the current setting. The answer is copied into a string
        // because later setlocale calls may overwrite the buffer it points to.
        m_PreviousC = std::setlocale(LC_NUMERIC, nullptr);
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
            // setlocale returns null and changes nothing when a locale is not installed, so the
            // loop can simply try the next name. If none is found, m_CName stays empty.
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                m_CName = name;
                break;
            }
        }
    }
    // Restoring here also covers a failed ASSERT, which returns from the test early.
    ~DecimalCommaLocale() {
        std::setlocale(LC_NUMERIC, m_PreviousC.c_str());
        std::locale::global(m_Previous);
    }
    // A copy would restore the saved locales a second time.
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    /// The C library's locale in force, or "" when none with a comma is installed.
    const std::string& CName() const { return m_CName; }

private:
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::locale m_Previous;
    std::string m_PreviousC;
    std::string m_CName;
};

TEST_F(OBJExportTest, NumbersReadBackExactlyUnderADecimalCommaLocale) {
    DecimalCommaLocale comma;
    {
        std::ostringstream stream;
        stream << 1.5;
        ASSERT_EQ(stream.str(), "1,5");  // the locale is in force for the process's own formatting
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    // The values cover a fraction with no exact binary form, a very small number, a large one and
    // a negative zero.
    const std::vector<Engine::Vector3> vertices = {{0.1f, 1e-7f, 123456.75f}, {-3.3333333f, 2.5f, -0.0f}, {7, -8, 9}};
    mesh->setVertices(vertices);
    mesh->setTriangles({0, 1, 2});
    const std::string text = OBJExportUtility::MeshToString(Holder(mesh, {"Paint"}));
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    EXPECT_NE(text.find("\nv 3.3333333 2.5 0\n"), std::string::npos) << "shortest text, unsigned zero:\n" << text;

    std::istringstream lines(text);
    std::string line;
    std::size_t vertex = 0;
    while (std::getline(lines, line)) {
        // The space after the v matters: it keeps the vn and vt lines out.
        if (line.rfind("v ", 0) != 0) continue;
        ASSERT_LT(vertex, vertices.size());
        float read[3] = {};
        const char* at = line.data() + 2;
        const char* end = line.data() + line.size();
        for (float& value : read) {
            // std::from_chars ignores every locale, so it reads a decimal point even while the
            // comma is in force.
            const auto [next, error] = std::from_chars(at, end, value);
            ASSERT_EQ(error, std::errc()) << line;
            // Steps over the one space between numbers; after the last number next equals end, and
            // the pointer stays there.
            at = next + (next < end ? 1 : 0);
        }
        // The comparison is exact, without a tolerance. Negative zero compares equal to zero, so
        // the unsigned "0" passes.
        EXPECT_EQ(read[0], -vertices[vertex].x) << line;
        EXPECT_EQ(read[1], vertices[vertex].y) << line;
        EXPECT_EQ(read[2], vertices[vertex].z) << line;
        ++vertex;
    }
    // The loop catches only too many vertices; this catches too few.
    EXPECT_EQ(vertex, vertices.size());

    // The skip leaves the test at once, so it comes after the checks that need no outside program.
    if (std::system("command -v assimp >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "assimp (assimp-utils) is not installed; the outside reading is not checked";
    const std::filesystem::path file = dataDir() / "crate.obj";
    // The stream is a temporary, closed and flushed at the end of this statement, before assimp
    // opens the file.
    std::ofstream(file, std::ios::binary) << text;
    const std::string report = MeshFiles::RunCapture("assimp info " + file.string() + " 2>&1");
    EXPECT_TRUE(MeshFiles::ReportsCount(report, "Faces", 1)) << report;
    // The corners follow from the mirrored vertices: x is -0.1, 3.3333333 and -7, so it runs from
    // -7 to 3.333333.
    EXPECT_NE(report.find("Minimum point      (-7.000000 -8.000000 0.000000)"), std::string::npos) << report;
    EXPECT_NE(report.find("Maximum point      (3.333333 2.500000 123456.750000)"), std::string::npos) << report;
    if (comma.CName().empty()) std::cout << "[ note ] no decimal-comma C locale installed; C++ streams only\n";
}

}  // namespace OBJExportTesting
