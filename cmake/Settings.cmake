# Everything a publisher sets, with -DNAME=value. The code sees these through BuildSettings.h.

# Addresses. An empty one means that no request is made and no page is opened.
set(CARROM_REWARD_HOST "" CACHE STRING "Host of the reward server (reward door and coupons)")
set(CARROM_CONTENT_URL "" CACHE STRING "Base URL of the content server (policy version, more games)")
set(CARROM_POLICY_URL "" CACHE STRING "Base URL of the terms and privacy pages")
set(CARROM_CONSENT_HOST "" CACHE STRING "Host of the consent description page")
set(CARROM_REGION_CHECK_URL "" CACHE STRING "URL of the address-based region check")
set(CARROM_BILLING_HOST "" CACHE STRING "Host of the billing-log server")
set(CARROM_SOCIAL_URL "" CACHE STRING "URL of the maker's social page")
set(CARROM_HELP_URL "" CACHE STRING "Base URL of the help pages")
set(CARROM_WEBSITE_URL "" CACHE STRING "URL of the maker's web site")

# Keys and masks, as lists of numbers. Changing the save mask makes existing saves unreadable.
set(CARROM_TEXTURE_KEY "0x6b1f42d7, 0x93c05ea8, 0x2d74b9e1, 0xf08a3c56" CACHE STRING
    "Four 32-bit words that key the sprite sheets")
set(CARROM_SAVE_MASK "0x9d, 0xc6, 0xb3" CACHE STRING "Three bytes that scramble the save files")
set(CARROM_DOWNLOAD_LIST_MASK "0xa7" CACHE STRING "The byte that scrambles the list of downloaded pictures")
set(CARROM_BILLING_MASK "0x5c" CACHE STRING "The byte that masks a billing-log message")
set(CARROM_CIPHER_KEY
    "0x3e, 0x91, 0x07, 0xc4, 0x5a, 0xed, 0x28, 0xb6, 0x73, 0x1c, 0xf9, 0x40, 0x8b, 0xd2, 0x65, 0xaf"
    CACHE STRING "Sixteen bytes: the key of protected request bodies")
set(CARROM_CIPHER_IV
    "0xc1, 0x38, 0x7d, 0x52, 0xe6, 0x0b, 0x94, 0xaf, 0x29, 0xf0, 0x4e, 0x83, 0x1a, 0xb5, 0x6c, 0xd7"
    CACHE STRING "Sixteen bytes: the initialisation vector of protected request bodies")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h)
add_library(build_settings INTERFACE)
target_include_directories(build_settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
