// A first launch followed by a second one on the same saved state, through the
// real program: what a player's first two starts leave in the trace.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// Runs the program through the shell and returns its standard output and error as one text. The
// paths are put in single quotes, so spaces in them are fine but a single quote is not.
std::string RunPurrlo(const std::filesystem::path& dataDir, const std::filesystem::path& script) {
    const std::string cmd = std::string(PURRLO_BINARY) + " --headless --data-dir '" + dataDir.string() +
                            "' --script '" + script.string() + "' 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        // Closing the pipe waits for the program and gives its exit status, so a crash or a
        // failing script command is reported with the output.
        EXPECT_EQ(pclose(p), 0) << out;
    }
    return out;
}

bool Has(const std::string& trace, const std::string& part) { return trace.find(part) != std::string::npos; }

// Whether the run wrote `key` to the store (a "store KEY VALUE" event, not a print).
bool Wrote(const std::string& trace, const std::string& key) {
    // The first three words are taken as time, kind and key. "1.0 store rate 2" counts as a write
    // of rate, while "1.0 print store rate 2" has the kind "print" and does not.
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        std::string time, kind, k;
        if (f >> time >> kind >> k && kind == "store" && k == key) return true;
    }
    return false;
}

TEST(TwoLaunches, SecondLaunchOnlyCountsTheLaunch) {
    // The process id keeps runs at the same time apart, and the removal clears what an earlier
    // process with the same id may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("purrlo-shell-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto script = dir / "launch.script";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the program reads it.
    std::ofstream(script) << "wait 1\nprint store rate\nprint store PrviPut\nprint store kolicinaPotoins\n";

    const std::string first = RunPurrlo(dir / "data", script);
    for (const char* part : {"scene 0", "store kolicinaPotoins 1", "store jezik \"Engleski\"", "store PrviPut \"sad\"",
                             "store EnergijaSpavacaSoba 35", "store StaroVremeKupatilo \"-", "store naocare -1",
                             "store OstavljenDaSpava \"ne\"", "store rate 1", "print store rate 1"})
        EXPECT_TRUE(Has(first, part)) << part << "\n" << first;

    const std::string second = RunPurrlo(dir / "data", script);
    EXPECT_TRUE(Has(second, "store rate 2")) << second;
    EXPECT_TRUE(Has(second, "print store PrviPut \"sad\"")) << second;
    // A plain text search would not do here, because the script itself prints PrviPut and
    // kolicinaPotoins as "print store ..." lines.
    for (const char* key : {"PrviPut", "jezik", "EnergijaSpavacaSoba", "StaroVremeKuhinja", "naocare", "kolicinaPotoins"})
        EXPECT_FALSE(Wrote(second, key)) << key << "\n" << second;
    std::filesystem::remove_all(dir);
}

}  // namespace
