#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

// A fresh, empty working directory for one test; the previous one is
// restored and the directory removed afterwards.
class TemporaryWorkingDirectory {
public:
    explicit TemporaryWorkingDirectory(const std::string& name)
        : previous_(std::filesystem::current_path()),
          path_(std::filesystem::temp_directory_path() /
                (OneFolder(name) + "-" + std::to_string(::getpid()) + "-" + Nonce()))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    ~TemporaryWorkingDirectory()
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
    TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    std::string Read(const std::string& file) const
    {
        std::ifstream in(path_ / file, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

private:
    // The name of one folder, also for a parameterised test's name
    // ("AreTheRowsWritten/UsesADecimalPoint"), whose slash would make a
    // parent folder that the removal leaves behind.
    static std::string OneFolder(std::string name)
    {
        for (char& c : name)
            if (c == '/' || c == '\\')
                c = '-';
        return name;
    }

    // Test programs run side by side, and under node every process has the
    // same pid (emscripten's getpid is a constant): the pid alone could give
    // two of them one directory.
    static std::string Nonce() { return std::to_string(std::random_device{}()); }

    std::filesystem::path previous_, path_;
};
