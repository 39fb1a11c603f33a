#pragma once

#include "engine/core/Color.h"

#include <string>

/// The bytes of a PNG file of one colour.
std::string solidPng(int width, int height, Rgb color = colors::white);
