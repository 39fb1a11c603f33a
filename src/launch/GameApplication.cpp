/*
 * Brings the game up, passes on the platform's lifecycle events and takes the game down again. The
 * constructor resets process-wide state, then onLaunch sets up display, language, resources,
 * first-launch data and services in a fixed order before it shows a scene. The helpers in the
 * unnamed namespace are steps of onLaunch. The destructor releases the singletons, but only if
 * onLaunch was entered.
 */
#include "launch/GameApplication.h"

#include "BuildSettings.h"
#include "app/AppManager.h"
#include "app/Language.h"
#include "app/Saturating.h"
#include "app/bridge/NativeCallbacks.h"
#include "app/records/SaveFormat.h"
#include "app/records/VarList.h"
#include "engine/Engine.h"
#include "engine/View.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/text/FontCache.h"
#include "engine/io/Files.h"
#include "foundation/QnLayer.h"
#include "foundation/Uuid.h"
#include "foundation/Widgets.h"
#include "launch/Logo.h"
#include "menu/MenuScene.h"
#include "play/PlayScene.h"
#include "services/AgreeManager.h"
#include "services/AgreeScene.h"
#include "services/CrossManager.h"
#include "services/GdprManager.h"
#include "services/MoreManager.h"
#include "services/ServiceEntries.h"

namespace {

constexpr Size s_designSize = screenSize;

struct ResourceDir {
    Size size;
    const char* directory;
};

/// Small, medium and large screens; one set of pictures serves all three. The folders of the languages are
/// in app/Language.cpp.
constexpr ResourceDir s_resourceDirs[] = {
    {s_designSize, "gfx/game/small"},
    {s_designSize, "gfx/game/small"},
    {s_designSize, "gfx/game/small"},
};

/// Up to this frame size, textures take half the memory.
constexpr Size tinyFrame{800, 480};
constexpr std::size_t deviceIdLength = 16;

// Looks at heights alone, from the largest class down. A height equal to an entry falls into the
// class below it, and while the three entries are equal a frame is either small or large.
const ResourceDir& screenClassOf(Size frame) {
    const auto& [small, medium, large] = s_resourceDirs;
    return frame.height > medium.size.height ? large : frame.height > small.size.height ? medium : small;
}

void setUpDisplay(Engine& engine) {
    View& view = engine.view();
    const Size frame = view.getFrameSize();
    engine.setFrameInterval(AppManager::frameSeconds);
    engine.textures().setSheetKey(build::textureKey);
    // Both sides must fit, so a frame of 800 by 600 keeps the normal format.
    if (frame.width <= tinyFrame.width && frame.height <= tinyFrame.height)
        engine.textures().setDefaultFormat(PixelFormat::Rgba4444);
    view.setDesignResolution(s_designSize);

    const ResourceDir& screenClass = screenClassOf(frame);
    engine.files().addSearchPath(screenClass.directory);
    // The ratio lets pictures drawn for another height appear at design size: a folder made for
    // twice the design height would give 2. The present entries give 1.
    view.setContentScaleFactor(screenClass.size.height / s_designSize.height);
}

/// English comes last, to fill the gaps of any other language.
void setUpLanguage(Engine& engine) {
    const Language spoken = languageFor(VarList::getInstance()->getSVR_VAR_Language());
    for (const Language& language : {spoken, englishLanguage})
        engine.files().addSearchPath(std::string(language.folder));
    engine.fonts().setLanguage(std::string(spoken.noticeCode));
}

/// The settings are new. The save files need not be, if only the settings were lost, and then they stay.
void completeFirstLaunch(AppManager& manager) {
    const std::string uuid = M_Create_UUID();
    // Keeps the last 16 characters. The identifier must have at least that many, because the
    // subtraction is unsigned and would otherwise wrap to a huge position, on which substr throws.
    manager.setUUID(uuid.substr(uuid.size() - deviceIdLength));
    manager.setStageOpenOn(true);

    SaveInfoData& info = *manager.m_saveInfoData;
    // Users and progress are tested apart, since either save can be there without the other. With
    // no users, user 0 is registered under the default name and made the current one.
    if (info.getUserCount() == 0) {
        manager.m_userIndex = 0;
        manager.m_userName = saveformat::defaultUserName;
        info.setUserIndexName(manager.m_userIndex, manager.m_userName);
        info.setAppDataInt(infoslot::userCount, 1);
        info.setAppDataInt(infoslot::currentUser, manager.m_userIndex);
        manager.saveSaveDataInfo();
    }
    if (!manager.hasEarlierProgress()) {
        manager.initSaveData();
        manager.resetGiftTime();
        manager.setGiftElaspeTime(AppManager::giftIntervalMs);
        manager.saveSaveData();
    }
}

// checkGdprOn runs on both paths. The consent request goes out here only when the agreement scene
// is not needed.
Scene* makeFirstScene() {
    GdprManager::getInstance()->checkGdprOn();
    if (AgreeManager::getInstance()->is_AgreeSceneView())
        return AgreeScene::scene();
    GdprManager::getInstance()->consentRequest();
    return Logo::scene();
}

} // namespace

GameApplication::GameApplication() {
    // These flags are globals and outlive the object, so a second launch in the same process has
    // to start them afresh.
    g_pauseApp = false;
    continueAndroidAgree = false;
    AppManager::prepareForLaunch();
}

GameApplication::~GameApplication() {
    if (!m_launched)
        return;
    // Lowered before anything is released, as the mirror of onLaunch, which raises it last.
    g_bAppInitEnd = false;
    closeServiceEntries();
    AppManager::purgeSharedAppManager();
    VarList::purgeSharedVarLIst();
    CrossManager::purgeCrossManager();
    MoreManager::closeInstance();
    Engine::get().endAudio();
    Engine::get().quit();
    GdprManager::purgeGdprManager();
    AgreeManager::closeInstance();
}

Surface GameApplication::getSurface() const {
    return {.title = "carrom", .width = 504, .height = 896};
}

bool GameApplication::onLaunch() {
    // Set before the first step, so that the destructor also cleans up after a launch that stops
    // half-way.
    m_launched = true;
    Engine& engine = Engine::get();
    setUpDisplay(engine);
    qnutils::srand();

    // Making the manager also loads the saves, and replaces missing ones.
    AppManager& manager = appManager();
    manager.m_sceneMakers = {
        .menu = &MenuScene::scene,
        .play = &PlayScene::scene,
        .logo = &Logo::scene,
        .agreement = &AgreeScene::scene,
    };
    // Display and language both add search paths, so both must be done before loadResource looks
    // for files.
    setUpLanguage(engine);
    manager.loadResource(AppManager::RESOURCES_COMMON);

    // Counted last, so that a first launch that is cut short is completed by the next.
    const int launches = saturatingAdd(manager.getPlayCnt(), 1);
    if (launches == 1)
        completeFirstLaunch(manager);
    manager.setPlayCnt(launches);

    openServiceEntries();
    engine.replaceScene(makeFirstScene());
    g_bAppInitEnd = true;
    return true;
}

void GameApplication::onEnterBackground() {
    g_pauseApp = true;
    Engine& engine = Engine::get();
    engine.pause();
    engine.audio().pauseBackgroundMusic();
    engine.audio().pauseAllEffects();
    // There may be no main layer, for instance after the logo has taken itself out, so the pointer
    // is tested.
    if (QnLayer* layer = runningMainLayer())
        layer->onPause();
}

void GameApplication::onEnterForeground() {
    Engine::get().resume();
    if (QnLayer* layer = runningMainLayer())
        layer->onResume();
}

void GameApplication::onScreenSizeChanged(int width, int height) {
    // No scale can be worked out from an empty frame, so the last usable size stays in force.
    if (width <= 0 || height <= 0)
        return;
    View& view = Engine::get().view();
    view.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    // Applied again because the scale between design and frame depends on the frame just set. The
    // picture folder and content scale chosen at launch stay as they are.
    view.setDesignResolution(s_designSize);
}
