#pragma once
// Makes MD5 unavailable while it lives, the way a system that allows only approved algorithms does:
// the crypto library is asked for approved implementations only, and none is loaded.
#include <openssl/evp.h>

namespace testing_support {

class Md5Unavailable {
  public:
    Md5Unavailable() { EVP_default_properties_enable_fips(nullptr, 1); }
    ~Md5Unavailable() { EVP_default_properties_enable_fips(nullptr, 0); }
    Md5Unavailable(const Md5Unavailable&) = delete;
    Md5Unavailable& operator=(const Md5Unavailable&) = delete;
};

}  // namespace testing_support
