{ Uses the whole grammar of a unit. It has to parse, not to compile. }
unit Port.Harbour platform;

{$R *.res}
{$H+,B-}
{$DEFINE TIDES}

interface

uses
  Port.Charts, Port . (* spaced *) Weather;

const
  Berths = 12;
  Motto = 'Safe '#13#10'it''s'^M deprecated 'Ask the pilot';
  [Measured] Depth: Double = 1.5E+1 experimental;
  Flags = $FF_00 or %1010 xor 1_000 library;
  Corner: TPoint = (X: 1; Y: -2;);
  Lanes: array[0..1, Boolean] of Byte = ((1, 2), (3..4, 5));
  Marks: array[0..1] of TPoint = ((X: 1; Y: 2), (X: 3; Y: 4));
  Width: Integer = (Berths + 1) * 3;
  Vowels: set of Char = ['a', 'e'..'i'];
  Notice = '''
    No wake
    ''';

resourcestring
  SClosed = 'Closed' + ' until ' Dawn platform;

type
  TShip = class;
  IPilot = interface;
  IRadio = dispinterface;
  TOldCrane = object;

  {$SCOPEDENUMS ON}
  TTide = (Ebb, Flood = 5, Slack);
  {$SCOPEDENUMS OFF}
  TBerth = 1..Berths;
  TOffset = -Berths..Berths;
  TLetter = 'a'..'z';
  TSpan = Low(TBerth)..High(TBerth);
  TUnity = 1.0;
  TCallSign = string[8];
  TLatin = type AnsiString(1252);
  TKind = type of TShip;
  TSeven = Integer = 7;
  PShip = ^TShip;
  TShipClass = class of TShip;
  TSides = set of (Larboard, Starboard);
  TGrid = packed array[TBerth, [1..2], Low(Byte)..9] of array of Port.Charts.TCell;
  TLog = file of Currency;
  TRaw = file;
  THail = procedure(Sender: TObject) of object; stdcall;
  TSound = function: Single cdecl of object;
  TOrder = reference to function(const A, B: Variant): Cardinal stdcall;
  TChore = reference to procedure;

  [Table('cargo', 2), Port.Cached][type: Audited(Level = 1, Who = 'me')]
  TCargo = packed record
    Weight, Volume: Word deprecated;
    Owner: ^TShip;
    Grade: [1..3];
    class operator Add(const A, B: TCargo): TCargo; inline;
    class operator In(const A, B: TCargo): Boolean;
    case Loose: Boolean of
      False: ();
      True, Maybe: ([Unsafe] Crates: Int64; case Byte of 0: (Sacks: WideString););
  end deprecated align 8;

  TCargoHelper = record helper for TCargo
    function Heavy: Boolean;
  end;

  TShipHelper = class helper(TBaseHelper) for TShip end;
  EAground = class(Exception);
  TDinghy = class sealed(TShip) end experimental;
  TBuoy = packed class end;

  TFleet<T: class, constructor; [Weak] K, V: IPilot; R: record>=class abstract(TList<T>, IPilot)
    FLoose: TDictionary<string, TList<K>>;
  strict private
    [Volatile] FCount: Integer;
    FSpare: Integer = 3;
    Limit = 9;
    class var Made, Sunk: Integer;
    class threadvar Current: TShip;
  strict protected
    const Least = 1; Most: Byte = 2;
    class const Usual = 3;
  private
    type TNode = record Next: Pointer end;
    var FRoot: TNode;
  protected
    procedure IPilot.Board = Embark;
    procedure Signal(var Msg: TMessage); message WM_USER + 1;
    function Find<U>(const Key: U; Exact: Boolean = True): [Checked] T; overload; virtual; abstract;
  public
    constructor Create(Size: Integer); reintroduce;
    destructor Destroy; override; final;
    class function Shared: TObject; static; unsafe;
    class property Total: Integer read Made;
    property Items[I: Integer; const Name: string]: T read GetItem write SetItem; default;
    property Guide: IPilot read FGuide implements IPilot, IRadio; default;
  published
    property Count: Integer index 2 read FBox.Sizes[0] stored Kept default 4 nodefault;
    property OnHail: THail add Listen remove Ignore stored 1;
    property Caption;
  automated
    procedure Ping; dispid 7; safecall;
  end;

  IPilot = interface(IInterface)
    ['{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}']
    [Slow] procedure Board;
    function Fee: Extended; dispid 3;
    property Rank: Integer read GetRank;
  end;

  IRadio = dispinterface
    property Channel: Integer readonly dispid 1;
    property Volume: Integer writeonly;
  end;

  IMute = interface end;
  IEcho = interface(IRadio);

  TOldCrane = object(TMachine)
    Reach, Load: Real;
  private
    constructor Init(Height: Byte);
    destructor Done; virtual;
  protected
    function Busy: Boolean; far;
  public
    procedure Lift;
    property Hooks[I: Byte]: Word index 1 read GetHook nodefault; default;
  end;
  TOldHook = object end;

var
  [Global] Open, Lit: Boolean;
  Gauge: Integer = 3 platform;
  Shadow: Integer absolute Gauge;

threadvar
  Watch: ShortString; Winch: packed object end;

[Exported]
function Moor(const Ship: TShip; var Rope; out Berth: TBerth; in Knots: Byte = 1): Boolean; overload;
procedure Report([Ref] const Args: array of const; A, [Spare] B: OleVariant); assembler; forward;
function Sounding(): array of Byte; cdecl; varargs; external 'sonar.dll' delayed name 'ping' + 'W';
[Loud] procedure Flare; external 'sonar.dll' index 4;
procedure Horn; external; local; platform; deprecated;

exports
  Moor(const Ship: TShip) index 1 name 'moor' resident, Port.Flare;

implementation

uses
  {$IF Defined(TIDES) and (CompilerVersion >= 22.0)} Port.Tides
  {$ELSEIF RTLVersion > 99} Port.Future
  {$ELSE} not Delphi at all {$IFEND};

{$IFDEF TIDES}{$UNDEF TIDES}{$ENDIF}
{$IFNDEF TIDES}{$IFOPT R+} neither is this {$ENDIF}{$ENDIF}

[Deferred] procedure Later(var Log: file); forward;

constructor TFleet<T, K, V, R>.Create(Size: Integer);
begin
  inherited;
  inherited Create(Size);
  FCount := inherited Count + 1
end;

class operator TCargo.Add(const A, B: TCargo): TCargo;
begin
end;

function Spin: Integer; register;
asm
  mov al, "end;"
  jmp @@end
@@end:
end;

function Moor; experimental;
label 10, Again;
const Tries = 3;
var I: Integer;

  procedure Nested; near;
  var Saved: Word;
  asm nop end;

begin
  var Left, Right: Integer := 0;
  const Step = 2;
  10: Again: ;
  if not Open and (I <> 0) then goto Again else if I in [] then else Exit;
  case I of
    1, 3..5: I := -I * +2 div 3 mod 4 shl 1 shr 1 / 2 - 1;
    2: ;
  else
    Write(I:10:2, string(Name), 'abc'[1], &begin);
    Beep
  end;
  for I := 1 to Tries do Continue;
  for var J: Byte := 9 downto 0 do ;
  for Self.Ship in Fleet do (Ship as TDinghy).Row(Speed := 2);
  while (I < 3) or (I >= 9) or (I <= 0) or (I > 5) = (Ship is TBuoy) do Inc(I);
  repeat Dock^.Lanes[1, 2]^(.I.) := @Ship.Crew until @@Hail = nil;
  with Ship, Dock^ do begin Clear end;
  @Hail := (Table)^.Entry;
  Pilot := (Crew) as IPilot;
  Fleet := TFleet<TShip, Byte>.Create(function(A: Byte): Boolean stdcall var B: Byte; begin end);
  try
    try
      Queue(procedure begin raise EAground.Create('Rocks') at Here; end);
    except
      on E: EAground do raise;
      on Port.EStorm do Wait;
    else
      Drift;
    end;
  finally
    try inline($90/$90); except Log; end;
    asm nop end;
  end;
end;

initialization
  Open := True;

finalization
  Open := False;

end.
