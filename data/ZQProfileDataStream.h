#pragma once
// Key-value stores of texts whose values are kept encrypted under the device's id with a
// checksum, so a value edited by hand, copied from another device or damaged reads back as
// absent rather than wrong. The base holds the protection; _Internal keeps the protected
// texts in the preference store, _Network in memory with a record of what changed.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class ZQProfileDataStream {
  public:
    ZQProfileDataStream() = default;
    explicit ZQProfileDataStream(float _saveInterval) : saveInterval_(_saveInterval) {}
    virtual ~ZQProfileDataStream() = default;

    float saveInterval() const { return saveInterval_; }

    void Set(const std::string& key, std::string_view value);
    // The default, unchanged, for a key never set; nothing when the stored text is not a
    // valid protected form for this device.
    virtual std::optional<std::string> Get(const std::string& key, const std::string& defaultValue);
    virtual void Flush() {}

  protected:
    virtual void RawSet(const std::string& key, const std::string& value) {}
    virtual std::string RawGet(const std::string& key, const std::string& defaultValue) {
        return "";
    }
    static std::string Encrypt(std::string_view value);
    static std::optional<std::string> Decrypt(std::string_view value);

  private:
    float saveInterval_ = -1;
};

class ZQProfileDataStream_Internal : public ZQProfileDataStream {
  public:
    ZQProfileDataStream_Internal() = default;
    explicit ZQProfileDataStream_Internal(float _saveInterval)
        : ZQProfileDataStream(_saveInterval) {}

    // Saves the preference store only when something was written since the last flush.
    void Flush() override;
    bool hasChanged() const { return hasChanged_; }

  protected:
    void RawSet(const std::string& key, const std::string& value) override;
    std::string RawGet(const std::string& key, const std::string& defaultValue) override;

  private:
    bool hasChanged_ = false;
};

class ZQProfileDataStream_Network : public ZQProfileDataStream {
  public:
    explicit ZQProfileDataStream_Network(float _saveInterval)
        : ZQProfileDataStream(_saveInterval) {}

    // The upload is not built: nothing is sent and dataChanged keeps growing.
    void Flush() override {}

    const std::unordered_map<std::string, std::string>& rawData() const { return rawData_; }
    const std::unordered_map<std::string, std::string>& dataChanged() const { return dataChanged_; }

  protected:
    void RawSet(const std::string& key, const std::string& value) override;
    std::string RawGet(const std::string& key, const std::string& defaultValue) override;

  private:
    // Remembers the default as the key's value (unprotected, so a later Get with another
    // default reads it as damaged).
    std::string Read(const std::string& key, const std::string& defaultValue);
    void OnFlushCallback(int resultCode);

    std::unordered_map<std::string, std::string> rawData_;
    std::unordered_map<std::string, std::string> dataChanged_;
};
