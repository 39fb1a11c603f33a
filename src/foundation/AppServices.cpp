/*
 * Holds one program-wide pointer to the application's services, with a do-nothing object in its
 * place while none is installed, so callers of get() need no null check.
 */
#include "foundation/AppServices.h"

namespace {

class NoServices final : public AppServices {
public:
    Vec2 getUiScale() const override { return {1, 1}; }
    int playSoundEffect(std::string_view) override { return 0; }
    void addDownImgFiles(std::string_view) override {}
};

AppServices* installed = nullptr;

} // namespace

AppServices& AppServices::get() {
    static NoServices none;
    return installed ? *installed : none;
}

void AppServices::install(AppServices* services) {
    installed = services;
}
