#pragma once

#include <exception>
#include <string>
#include <utility>

// The program's error class: a message text, constructed from one. Errors
// raised during a click are shown to the user with this message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}

    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};
