// The command-line tool given hostile input: every case found by fuzzing it ends either refused
// (status 2, one line on stderr, nothing on stdout) or framed within the design budget with finite
// coordinates. One row per case.
#include "design-budget.h"
#include "record-reader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace tc {
namespace {

namespace fs = std::filesystem;

// `open`, then `count` items that item(text, i) appends, separated by commas, then `close`. Built
// by appending: GCC 12 at -O3 reports a false -Wrestrict for a short literal + string.
std::string listOf(std::string_view open, std::size_t count,
                   const std::function<void(std::string& text, std::size_t i)>& item,
                   std::string_view close) {
    std::string text(open);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        item(text, i);
    }
    return text.append(close);
}

std::string windowsRecord(std::size_t count, const std::string& fields) {
    return listOf(R"({"WINDOWS":[)", count,
                  [&](std::string& text, std::size_t) { text.append("{").append(fields).append("}"); }, "]}");
}

struct Outcome {
    int status;
    std::string out, err;
};

class HostileInput : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tc-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A file in the scratch folder holding `text`.
    std::string file(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Runs the tool with the arguments (each quoted for the shell) and standard input from `in`.
    Outcome run(const std::vector<std::string>& args, const std::string& in = "/dev/null") {
        std::string command = "'" TC_CLI_PATH "'";
        for (const std::string& arg : args) command += " '" + arg + "'";
        const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
        command += " <'" + in + "' >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
    }

    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

// Refused: status 2, one line on stderr naming the problem, nothing on stdout.
void expectRefused(const Outcome& outcome) {
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(!outcome.err.empty() && outcome.err.find('\n') == outcome.err.size() - 1) << outcome.err;
}

TEST_F(HostileInput, everyCaseIsRefusedInOneLine) {
    const std::string deepArrays = "{\"X\":" + std::string(60'000, '[') + std::string(60'000, ']') + "}";
    std::string deepObjects;
    for (int i = 0; i < 25'000; ++i) deepObjects += "{\"a\":";
    deepObjects.append("1").append(25'000, '}');
    const std::string manyKeys = listOf(
        "{", 100'000,
        [](std::string& text, std::size_t i) { text.append("\"k").append(std::to_string(i)).append("\":0"); },
        "}");
    std::string tooLarge = "{\"NAME\":\"";
    tooLarge.append(MAX_RECORD_BYTES, 'x').append("\"}");

    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string in = "/dev/null";
    };
    const Case cases[] = {
        {"60,000 nested arrays", {"config", file("arrays.json", deepArrays)}},
        {"25,000 nested objects", {"generate", file("objects.json", deepObjects)}},
        {"an endless file", {"config", "/dev/zero"}},
        {"NUL and garbage after the record",
         {"config", file("nul.json", std::string("{\"WIDTH\":12}\0garbage", 20))}},
        {"trailing text after the record", {"estimate", file("trailing.json", "{\"WIDTH\":12} []")}},
        {"an empty FILE", {"generate", file("empty.json", "")}},
        {"an empty FILE argument", {"config", ""}},
        {"an empty template id", {"config", "--template", ""}},
        {"an empty OBJ path", {"generate", "--obj", ""}},
        {"an empty link", {"config", "--link", ""}},
        {"a folder as FILE", {"estimate", dir_.string()}},
        {"an OBJ path that is a folder", {"generate", "--obj", dir_.string()}},
        {"100,000 distinct keys", {"config", file("keys.json", manyKeys)}},
        {"more than 16 MiB on standard input", {"config", "-"}, file("large.json", tooLarge)},
        {"a view the link cannot carry", {"link", "--view", "plan"}},
        {"a camera of five numbers", {"link", "--cam", "1,2,3,4,5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(run(c.args, c.in));
    }
}

// Writes that fail, to a file or to standard output, are reported and end in status 2.
TEST_F(HostileInput, failedWritesAreReported) {
    // Without the device the shell would create a plain file in its place.
    if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "/dev/full is not the full device here";
    expectRefused(run({"generate", "--obj", "/dev/full"}));
    const int status = std::system("'" TC_CLI_PATH "' config >/dev/full 2>/dev/null");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
}

// Records that once took gigabytes, seconds or produced infinities: each frames within the design
// budget, and every coordinate the OBJ export writes is a finite number (the tool writes NaN and
// Infinity as such), and the takeoff of each is finite too.
TEST_F(HostileInput, absurdRecordsFrameWithinTheBudget) {
    const std::string gable = R"("wall":"south","gable":true,"sill_height":92,"width":12,"height":12)";
    struct Case {
        const char* name;
        std::string record;
    };
    const Case cases[] = {
        {"10,000 gable windows", windowsRecord(10'000, gable)},
        {"2,000 gable windows", windowsRecord(2'000, gable)},
        {"100 windows with 100 x 100 grids", windowsRecord(100, R"("grid_cols":100,"grid_rows":100)")},
        {"1,000 doors 1e5 inches wide",
         listOf(R"({"DOORS":[)", 1'000,
                [](std::string& text, std::size_t) { text.append(R"({"width":1e5})"); }, "]}")},
        {"a stud spacing of 5e-324", R"({"STUD_SPACING":5e-324})"},
        {"lengths near the largest float", R"({"WIDTH":3.4e38,"DEPTH":3.5e38,"WALL_HEIGHT":3e38})"},
        {"products near the largest double",
         R"({"WIDTH":1e154,"ROOF_PITCH":1e154,"OVERHANG_EAVE":1e300,"DOORS":[{"x_center_pct":1e306}]})"},
        {"a gambrel with pitches near the budget and a break outside the roof",
         R"({"ROOF_TYPE":"gambrel","LOWER_PITCH":1000,"UPPER_PITCH":-1000,"GAMBREL_BREAK":1e308,"WIDTH":1000})"},
        {"a gambrel of wrong types",
         R"({"ROOF_TYPE":"gambrel","LOWER_PITCH":"20","UPPER_PITCH":[6],"GAMBREL_BREAK":{}})"},
        {"blocks a hair apart under a 1,000 ft shed",
         R"({"FOUNDATION":"blocks","BLOCK_SPACING":1,"DEPTH":1000,"WIDTH":1000})"},
        {"piers and pad and slab values out of range",
         R"({"FOUNDATION":"piers","PIER_SPACING":-5,"PAD_DEPTH":1e300,"PAD_OVERHANG":-1,"SLAB_THICKNESS":1e300})"},
        {"a slab 1,000 ft thick", R"({"FOUNDATION":"slab","SLAB_THICKNESS":12000})"},
        {"a ramp 1,000 ft long and wide", R"({"RAMP":{"wall":"east","width":12000,"length":1000}})"},
        {"a ramp of wrong types", R"({"RAMP":{"wall":["south"],"width":"48","length":null}})"},
        {"1,000 sliding doors 1e5 inches wide",
         listOf(R"({"DOORS":[)", 1'000,
                [](std::string& text, std::size_t) {
                    text.append(R"({"type":"sliding","slide":"right","width":1e5})");
                },
                "]}")},
    };
    const std::string obj = (dir_ / "shed.obj").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string record = file("record.json", c.record);
        Outcome generated = run({"generate", "--obj", obj, record});
        ASSERT_EQ(generated.status, 0) << generated.err;
        const auto summary = nlohmann::json::parse(generated.out);
        std::size_t triangles = 0;
        for (const char* map : {"envelope", "framing"})
            for (const auto& [name, layer] : summary.at(map).items())
                if (std::string(map) == "envelope" || !summary["envelope"].contains(name))
                    triangles += layer.at("triangles").get<std::size_t>();
        EXPECT_LE(triangles, MAX_DESIGN_TRIANGLES);
        const std::string text = read(obj);
        EXPECT_EQ(text.find("NaN"), std::string::npos);
        EXPECT_EQ(text.find("Infinity"), std::string::npos);

        Outcome estimated = run({"estimate", record});
        ASSERT_EQ(estimated.status, 0) << estimated.err;
        EXPECT_EQ(estimated.out.find("null"), std::string::npos) << "a quantity that is not finite";
    }
}

// A link carrying a record nested too deep restores the defaults with the warning, as the window
// does; the command still succeeds.
TEST_F(HostileInput, aHostileLinkGivesTheDefaultsAndTheWarning) {
    const std::string link = "tavish-corrow://open?config=%7B%22X%22%3A" + std::string(60'000, '[') +
                             std::string(60'000, ']') + "%7D&view=framing";
    Outcome restored = run({"config", "--link", link});
    Outcome defaults = run({"config"});
    EXPECT_EQ(restored.status, 0);
    EXPECT_EQ(restored.err, "Failed to restore config from URL\n");
    EXPECT_EQ(restored.out, defaults.out);
}

} // namespace
} // namespace tc
