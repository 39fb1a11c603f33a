/*
 * Seeds the one shared set of addresses from the build's constants on the first call; later calls
 * return the same object, so a change made to it stays.
 */
#include "app/ServerAddresses.h"

#include "BuildSettings.h"

ServerAddresses& ServerAddresses::get() {
    static ServerAddresses addresses{
        .rewardHost = build::rewardHost,
        .contentUrl = build::contentUrl,
        .policyUrl = build::policyUrl,
        .consentHost = build::consentHost,
        .regionCheckUrl = build::regionCheckUrl,
        .billingHost = build::billingHost,
        .socialUrl = build::socialUrl,
        .helpUrl = build::helpUrl,
        .websiteUrl = build::websiteUrl,
    };
    return addresses;
}
