#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Syntax {

// The state of conditional compilation: the defined symbols and the open blocks. A copy is cheap,
// which look-ahead depends on: copies share what neither has changed. They stay on one thread.
class TDefines {
 public:
  // Names ignore ASCII letter case.
  void Add(std::u16string_view name);
  void Remove(std::u16string_view name);
  bool IsDefined(std::u16string_view name) const;

  bool IsActive() const { return FInactiveDepth == 0; }

  // All but the first do nothing while no block is open.
  void OpenBlock(bool condition);
  void ElseIf(bool condition);
  void Else();
  void CloseBlock();

  bool operator==(const TDefines& other) const;

 private:
  using TNames = std::unordered_set<std::u16string>;

  // One open block. Never changed once it is linked.
  struct TDefineRec {
    TDefineRec(bool defined, int startCount, std::shared_ptr<TDefineRec> next);
    ~TDefineRec();

    bool Defined;    // one of its conditions so far was true
    int StartCount;  // the inactive depth around it
    std::shared_ptr<TDefineRec> Next;
  };

  TNames& OwnNames();

  std::shared_ptr<TNames> FNames = std::make_shared<TNames>();
  std::shared_ptr<TDefineRec> FTopDefineRec;
  int FInactiveDepth = 0;
};

}  // namespace Syntax
