#pragma once

#include <string>

/// Every address the game talks to or opens; cmake/Settings.cmake says what each is for. An empty one
/// means that no request is made and no page is opened.
struct ServerAddresses {
    std::string rewardHost;
    std::string contentUrl;
    std::string policyUrl;
    std::string consentHost;
    std::string regionCheckUrl;
    std::string billingHost;
    std::string socialUrl;
    std::string helpUrl;
    std::string websiteUrl;

    /// The addresses in use: the build's, unless they were changed before launch.
    static ServerAddresses& get();
};
