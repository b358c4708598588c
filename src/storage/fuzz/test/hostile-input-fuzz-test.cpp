/*
 * Feeds strings to checkHostileInput and takes an empty answer as a pass. The first test checks
 * the corpus files and the generated large seeds as they are; the second checks 3,000 inputs that
 * a Mutator derives from the corpus files alone. One random engine makes the Mutator's choices in
 * turn, so adding or reordering a draw changes the inputs that follow. They also depend on the
 * order of the seeds, which directory_iterator leaves unspecified.
 */
#include <chrono>
// The fuzz target run as a test: every seed of the corpus, the cases too large to keep as files,
// then a fixed sequence of random mutations of them. It runs in every test run, so also under the
// sanitizers; the libFuzzer binary (see CMakeLists.txt) explores much further from the same seeds.
#include "hostile-input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tc {
namespace {

std::vector<std::string> corpus() {
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(TC_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

// Seeds found by fuzzing the command-line tool that are too large to keep in the corpus.
std::vector<std::string> largeSeeds() {
    std::string deepObjects;
    for (int i = 0; i < 25'000; ++i) deepObjects += "{\"a\":";
    deepObjects += "1" + std::string(25'000, '}');
    std::string keys = "{";
    // The object is left open: the text runs {"k0":0,"k1":0 and so on up to k99999, then ends
    // without a closing brace.
    for (int i = 0; i < 100'000; ++i) keys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    std::string gableWindows = R"({"WINDOWS":[)";
    for (int i = 0; i < 2'000; ++i)
        gableWindows += std::string(i ? "," : "") + R"({"wall":"south","gable":true,"sill_height":92})";
    return {"{\"X\":" + std::string(60'000, '[') + std::string(60'000, ']') + "}", deepObjects, keys,
            gableWindows + "]}",
            "?config=" + std::string(30'000, '[') + std::string(30'000, ']') + "&cam=1,2,3,4,5,6"};
}

// Small changes that keep much of the text's shape: bytes replaced, tokens inserted, pieces
// deleted, duplicated (which nests brackets deeper) or taken from another seed.
class Mutator {
  public:
    explicit Mutator(const std::vector<std::string>& seeds) : seeds_(seeds) {}

    std::string next() {
        std::string text = seeds_[pick(seeds_.size())];
        // One to four changes, each made to the result of the one before.
        for (std::size_t n = 1 + pick(4); n > 0; --n) mutate(text);
        return text;
    }

  private:
    // Held by reference, so the vector must outlive the Mutator.
    const std::vector<std::string>& seeds_;
    std::mt19937_64 random_{20251215};

    // Gives 0 to below - 1; the test for zero avoids a division by zero.
    std::size_t pick(std::size_t below) { return below == 0 ? 0 : random_() % below; }

    void mutate(std::string& text) {
        static const char* tokens[] = {"{",
                                       "}",
                                       "[",
                                       "]",
                                       ":",
                                       ",",
                                       "\"",
                                       "0",
                                       "-0",
                                       "1e308",
                                       "5e-324",
                                       "3.5e38",
                                       "1e21",
                                       "null",
                                       "true",
                                       "\\u0000",
                                       "%",
                                       "%5B",
                                       "%7B",
                                       "&",
                                       "=",
                                       "?",
                                       "#",
                                       "+",
                                       "\"gable\":true",
                                       "\"DOORS\":[{}]",
                                       "\xff",
                                       "\xe2\x82"};
        // The position may equal the text's size, meaning its end, where length is 0. With 100
        // bytes and at = 90, length is 0 to 10; it is capped at 64.
        const std::size_t at = pick(text.size() + 1),
                          length = pick(std::min<std::size_t>(text.size() - at, 64) + 1);
        switch (pick(5)) {
        case 0:
            if (at < text.size()) text[at] = static_cast<char>(random_());
            break;
        case 1:
            text.insert(at, tokens[pick(std::size(tokens))]);
            break;
        case 2:
            text.erase(at, length);
            break;
        case 3:
            // The piece is copied out first, so it may land inside the range it came from.
            text.insert(pick(text.size() + 1), text.substr(at, length));
            break;
        default: {
            const std::string& other = seeds_[pick(seeds_.size())];
            const std::size_t from = pick(other.size() + 1);
            // The other seed's piece may be empty, which makes this a plain deletion, or run to
            // that seed's end, as the cap of 64 does not apply to it.
            text.replace(at, length, other.substr(from, pick(other.size() - from + 1)));
        }
        }
    }
};

TEST(HostileInputFuzz, seedsKeepEveryPromise) {
    std::vector<std::string> seeds = corpus();
    // Counted before the large seeds join, so a nearly empty corpus folder fails here.
    ASSERT_GE(seeds.size(), 10u) << TC_FUZZ_CORPUS;
    for (const std::string& seed : largeSeeds()) seeds.push_back(seed);
    // EXPECT lets the remaining seeds run after a failure; the message is cut because some seeds
    // exceed 100,000 bytes.
    for (const std::string& seed : seeds) EXPECT_EQ(checkHostileInput(seed), "") << seed.substr(0, 200);
}

TEST(HostileInputFuzz, mutationsKeepEveryPromise) {
    const std::vector<std::string> seeds = corpus();
    Mutator mutator(seeds);
    for (int i = 0; i < 3'000; ++i) {
        const std::string input = mutator.next();
        auto t0=std::chrono::steady_clock::now();
        const std::string problem = checkHostileInput(input);
        double ms=std::chrono::duration<double,std::milli>(std::chrono::steady_clock::now()-t0).count();
        // A slow input is only reported; it does not fail the test.
        if (ms>300) fprintf(stderr,"SLOW %d %.0f ms %s\n", i, ms, input.substr(0,600).c_str());
        ASSERT_EQ(problem, "") << "input " << i << ": " << testing::PrintToString(input);
    }
}

} // namespace
} // namespace tc
