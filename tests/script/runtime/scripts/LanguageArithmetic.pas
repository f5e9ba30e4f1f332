// In which type an expression is computed, and how it is read.
const
  Grouped = 8 div -2 * 2;
  Big = 1 + 4294967296;
  Mask = not 15 and $FF;
var
  b, b2: Byte; small: ShortInt; w: Word; c: Cardinal; i, two: Integer; big64: Int64;
  single1: Single; d, d2: Double; money: Currency; v: Variant; flag: Boolean; wide: LongBool;
  calls: Integer;

function Counted(answer: Boolean): Boolean;
begin
  calls := calls + 1;
  Result := answer;
end;

begin
  two := 2;

  i := 1000; b := i div 256;
  CheckEqual(b, 3, 'a narrow destination does not cut the operands');
  b := i shr 4;
  CheckEqual(b, 62, 'nor those of a shift');
  big64 := 10000000000; i := big64 div 1000;
  CheckEqual(i, 10000000, 'Int64 into Integer');
  b := 200; i := 1000;
  Check(b + i = 1200, 'a narrow left operand');
  Check(b + 100 = 300, 'a narrow operand and a literal');
  CheckEqual(two * -b, -400, 'the negation of an unsigned number');
  small := -1;
  Check(small + b = 199, 'signed and unsigned bytes');
  c := 4000000000; i := c div 2;
  CheckEqual(i, 2000000000, 'an unsigned quotient in a signed destination');
  i := -8; c := 2;
  CheckEqual(i div c, -4, 'signed by unsigned');
  d := 16777217; d2 := 16777216; single1 := d - d2;
  Check(single1 = 1, 'Double into Single');
  d := 0.00001; money := d * 1000;
  Check(money = 0.01, 'Double into Currency');

  d := 7 div two;
  Check(d = 3, 'div is integral');
  d := 7 mod two + (1 shl two);
  Check(d = 5, 'so are mod and shl');
  d := 7.5; d2 := d div 2;
  Check((d2 = 3) and (7.5 div 2 = 3), 'div of a real');
  v := 7.0; d := v div 2;
  Check(d = 3, 'div of a Variant');

  d := 7 / two;
  Check(d = 3.5, 'a real destination widens /');
  v := 7; d := v / 2;
  Check(d = 3.5, 'also for a Variant');
  i := 7 / two; d := 7 / 2;
  Check((i = 3) and (d = 3), '/ on integers');
  i := 100000; big64 := i * i;
  Check(big64 = 10000000000, 'Int64 widens a product');
  b := 200; b2 := 100; w := b + b2; v := b + b2;
  Check((w = 300) and (v = 300), 'Word and Variant widen a sum');
  b := b + b2; i := 2147483647; i := i + 1;
  Check((b = 44) and (i = -2147483648), 'integers wrap');
  v := 2.5; i := v * 2;
  CheckEqual(i, 5, 'a Variant is not rounded first');

  i := 300; w := Byte(i); big64 := ShortInt(i - 100) * 2;
  Check((w = 44) and (big64 = -112), 'a cast converts through its own type');
  flag := True;
  CheckEqual(Integer(flag) + Ord('A') + Ord(Chr(i)), 110, 'ordinals');

  CheckEqual(8 div -2 * 2, -8, 'a sign after div');
  CheckEqual(8 div -two * 2, -8, 'the same at run time');
  CheckEqual(Grouped, -8, 'the same in a constant');
  CheckEqual(1 + 2 * 3 - -4 mod 3 + +1, 9, 'precedence');
  CheckEqual(Mask, 240, 'not before and');
  Check(Big - 4294967295 = 2, 'folding keeps 64 bits');
  big64 := -3000000000;
  CheckEqual(Int64ToStr(big64), '-3000000000', 'a negative literal beyond 32 bits');

  flag := Counted(False) and Counted(True);
  flag := Counted(True) or Counted(True);
  CheckEqual(calls, 4, 'both operands are always evaluated');
  wide := not flag;
  Check(not wide, 'LongBool');
end.
