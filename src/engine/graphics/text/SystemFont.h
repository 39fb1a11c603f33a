#pragma once

#include "engine/graphics/text/Typeface.h"

#include <string>

/// The fonts installed on the machine. Opening them takes tens of milliseconds.
class SystemFonts {
public:
    SystemFonts();
    ~SystemFonts();

    /// See FontCache::setLanguage.
    void setLanguage(const std::string& tag);
    /// `size` is in points. The typeface may outlive this object.
    std::shared_ptr<const Typeface> atSize(float size) const;

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};
