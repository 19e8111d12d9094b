#pragma once

#include <string>

// What a screen reader says when a click is done: the new point and the
// triangle's two measures, with the texts of the four output fields, so that
// it says what the fields show, in the user's language.
std::string ClickAnnouncement(const std::string& x, const std::string& y, const std::string& SqT,
                              const std::string& Sq);
