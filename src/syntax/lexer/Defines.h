#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Syntax {

// The state of conditional compilation: the defined symbols and the open blocks. A copy is cheap,
// which look-ahead depends on: copies share what neither has changed. They stay on one thread.
class TDefines {
 public:
  // Names ignore ASCII letter case.
  void Add(std::u16string_view name) { SetDefined(name, true); }
  void Remove(std::u16string_view name) { SetDefined(name, false); }
  bool IsDefined(std::u16string_view name) const;

  bool IsActive() const { return FInactiveDepth == 0; }

  // All but the first do nothing while no block is open.
  void OpenBlock(bool condition);
  void ElseIf(bool condition);
  void Else();
  void CloseBlock();

  // Only states that come from the same one by copying can be equal.
  bool operator==(const TDefines& other) const;

 private:
  using TNumbers = std::unordered_map<std::u16string, std::size_t>;
  using TFlags = std::vector<bool>;

  // One open block. Never changed once it is linked.
  struct TDefineRec {
    TDefineRec(bool defined, int startCount, std::shared_ptr<TDefineRec> next);
    ~TDefineRec();

    bool Defined;    // one of its conditions so far was true
    int StartCount;  // the inactive depth around it
    std::shared_ptr<TDefineRec> Next;
  };

  void SetDefined(std::u16string_view name, bool defined);

  // All copies number the names together, so that one which changes copies bits and no names.
  std::shared_ptr<TNumbers> FNumbers = std::make_shared<TNumbers>();
  std::shared_ptr<TFlags> FDefined = std::make_shared<TFlags>();
  std::shared_ptr<TDefineRec> FTopDefineRec;
  int FInactiveDepth = 0;
};

}  // namespace Syntax
