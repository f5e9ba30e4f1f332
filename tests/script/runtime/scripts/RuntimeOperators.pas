type
  TColour = (red, green, blue);
  TColours = set of TColour;
var
  b: Byte;
  small: ShortInt;
  i, minusOne, n: Integer;
  u: Cardinal;
  big: Int64;
  x: Single;
  d: Double;
  money: Currency;
  s: string;
  w: WideString;
  c: Char;
  warm, cold: TColours;

procedure Twice(var n: Integer);
begin
  n := n * 2;
  n := -n;
end;

begin
  b := 250;
  b := b + 10;
  CheckEqual(b, 4, 'a Byte wraps');
  minusOne := -1;
  i := -2147483647 - 1;
  CheckEqual(i div minusOne, i, 'the smallest Integer div -1');
  CheckEqual(i mod minusOne, 0, 'the smallest Integer mod -1');
  big := StrToInt64('-9223372036854775808');
  Check((big div minusOne = big) and (big mod minusOne = 0), 'the smallest Int64 over -1');
  i := -7;
  CheckEqual(IntToStr(i div 2) + IntToStr(i mod 2), '-3-1', 'division goes towards zero');
  u := 4294967295;
  big := u;
  CheckEqual(Int64ToStr(big), '4294967295', 'a Cardinal widens without a sign');

  n := 33;
  i := 7;
  CheckEqual(i shl n, 14, 'a shift count goes modulo 32');
  CheckEqual(minusOne shr 28, 15, 'shr brings in zeros');
  n := 64;
  CheckEqual(big shl n, 0, 'an Int64 shifts out');
  CheckEqual(not i, -8, 'not turns every bit');
  Twice(i);
  CheckEqual(i, -14, 'arithmetic on a var parameter');

  b := 200;
  small := -1;
  i := 2;
  Check((b >= minusOne) and (small < u) and (u <> minusOne), 'signs compare by value');
  Check((i < 2.5) and (i > 1.5) and (i <> 2.5), 'an integer beside a real');
  big := 4294967298;
  Check(i < big, 'an Integer beside an Int64');

  x := 0.1;
  d := 0.1;
  Check(x <> d, 'a Single is rounded to its own precision');
  money := 0.1;
  Check((money = d) and (d = money) and (money < 1), 'a Currency equals the nearest Double');
  d := d + 0.00001;
  Check((money < d) and (d > money), 'a real is not rounded to compare with a Currency');
  money := money + 1.4;
  money := -money * 3;
  d := money / 2;
  CheckEqual(d, -2.25, 'Currency arithmetic');

  s := 'B';
  c := 'a';
  w := 'ab';
  Check((s < c) and (c < w) and (w < 'abc') and (w = 'ab'), 'texts compare by code');
  s := #200;
  Check(s > 'z', 'bytes are unsigned');

  warm := [red, green];
  cold := [green, blue];
  Check((warm * cold = [green]) and (warm - cold = [red]), 'intersection and difference');
  Check((warm + cold >= warm) and not (warm <= cold) and (warm <> cold), 'subsets');
  Check((red in warm) and not (red in cold), 'membership');
end.
