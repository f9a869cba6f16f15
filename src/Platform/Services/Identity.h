#pragma once

#include <functional>
#include <string>

/// The three services that only need to know that the game has started, and on which device.
namespace Platform {

class LaterQueue;

/// The system's advertising id.
class AdvertisingIds {
public:
    virtual ~AdvertisingIds() = default;

    /// Raises an exception when the system will not tell.
    virtual std::string Query() = 0;
};

class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialised() const = 0;
    virtual void Initialise(std::function<void()> onInitialised) = 0;
    virtual void ReportAppActivation() = 0;
};

/// The service that tells which advert led to an installation.
class Attribution {
public:
    enum class Environment { Sandbox, Production };
    struct Config {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        bool verboseLog = false;
    };

    virtual ~Attribution() = default;

    virtual void Start(const Config& config) = 0;
    /// Empty until the service knows it.
    virtual std::string DeviceId() const = 0;
};

/// Gives a random id that lasts for one run, and so tracks nobody.
class LocalAdvertisingIds : public AdvertisingIds {
public:
    std::string Query() override;

private:
    std::string id;
};

class LocalSocial : public Social {
public:
    explicit LocalSocial(LaterQueue& later) : later(later) {}

    bool IsInitialised() const override { return initialised; }
    void Initialise(std::function<void()> onInitialised) override;
    void ReportAppActivation() override;

private:
    LaterQueue& later;
    bool initialised = false;
};

/// Knows a random device id as soon as it is started.
class LocalAttribution : public Attribution {
public:
    void Start(const Config& config) override;
    std::string DeviceId() const override { return id; }

private:
    std::string id;
};

}  // namespace Platform
