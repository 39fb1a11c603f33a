/*
 * Governs the life of the one manager: made on first request, set up by `init`, and gone after the
 * purge until `prepareForLaunch` allows another. The constructor installs the services and starts
 * the downloader, `init` loads data and starts the timers, and the destructor takes down what they
 * set up.
 */
#include "app/AppManager.h"

#include "app/LoadingLayer.h"
#include "app/StageCount.h"
#include "app/WorkerThreads.h"
#include "app/records/VarList.h"
#include "engine/Engine.h"
#include "engine/View.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "foundation/ImageDownloader.h"
#include "foundation/Widgets.h"

namespace {

constexpr float musicVolume = 0.5f;
constexpr float messageSeconds = 0.02f;

// Not a smart pointer: shut-down may run after the destructors of statics.
AppManager* instance = nullptr;
bool created = false;

} // namespace

// `created` stays true after a purge, so a late request during shut-down gets null instead of
// bringing a second manager to life.
AppManager* AppManager::sharedAppManager() {
    if (!std::exchange(created, true)) {
        // Stored first, since what init makes may ask for the manager.
        instance = new AppManager;
        instance->init();
    }
    return instance;
}

void AppManager::purgeSharedAppManager() {
    // The pointer is cleared before the release, so code that runs in the destructor and asks for
    // the manager gets null.
    if (AppManager* manager = std::exchange(instance, nullptr))
        manager->release();
}

void AppManager::prepareForLaunch() {
    // A manager that already exists is kept; after a purge the next request makes a new one. The
    // queue is opened again because the destructor closes it.
    created = instance != nullptr;
    setMessageQueueOpen(true);
}

AppManager::AppManager()
    : m_myInfo(makeRef<PlayerDataInfo>()), m_oppInfo(makeRef<PlayerDataInfo>()),
      m_saveData(std::make_unique<SaveData>(m_stageCount)),
      m_saveInfoData(std::make_unique<SaveInfoData>()), m_listeners{this},
      m_pauseThread(std::make_unique<QNPauseThread>()), m_startThread(std::make_unique<QNStartThread>()) {
    AppServices::install(this);
    ImageDownloader::init();
    Engine::get().audio().setBackgroundMusicVolume(musicVolume);
}

// The timers and the requests under way end with their target.
AppManager::~AppManager() {
    soundUnLoad();
    setMessageQueueOpen(false);
    ImageDownloader::destroy();
    m_loadingLayer.reset();
    cleanupCache();
    // Last, so the steps above can still reach the services.
    AppServices::install(nullptr);
}

bool AppManager::init() {
    Engine& engine = Engine::get();
    initClock();
    initScale();
    setVerIng(false);
    // A missing file reads as empty text, which is shorter than the header and therefore counts as
    // 0 stages.
    m_stageFileCount = countStages(engine.files().read(stageFileName).value_or(""));
    m_stageCount = m_stageFileCount;
    VarList::getInstance()->setInitVar();
    m_loadingLayer = LoadingLayer::create();
    soundLoad();
    stringLoad();
    qnutils::srand();
    initSaves();
    m_myInfo->m_country = VarList::getInstance()->getSVR_VAR_Country();
    requestItemPriceData();
    setYoutubeShowOn(true);
    initShaders();
    // The clock ticks at the frame interval; messages are fetched on a timer of their own, up to
    // 50 times a second.
    engine.scheduler().schedule(this, &AppManager::tick, frameSeconds);
    engine.scheduler().schedule(this, &AppManager::gameMessageTimer, messageSeconds);
    return true;
}

void AppManager::initScale() {
    const View& view = Engine::get().view();
    const Size frame = view.getFrameSize();
    // The smaller ratio lets the whole design screen fit. With a frame 1.5 times its width and 2
    // times its height, the ratio is 1.5; if the view scales by 1.5 and 2, the factors become 1
    // and 0.75, which undoes the uneven stretch. The view's scale must be set before this runs.
    const float ratio = std::min(frame.height / screenSize.height, frame.width / screenSize.width);
    m_scaleX = ratio / view.getScaleX();
    m_scaleY = ratio / view.getScaleY();
}

void AppManager::setMainLayer(QnLayer* layer) {
    m_mainLayer = layer;
}
