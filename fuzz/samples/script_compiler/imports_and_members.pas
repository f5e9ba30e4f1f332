type TProc = function(s: PChar): Integer;
var v: Variant; p: TProc; d: IDispatch; u: IUnknown; b: Byte; list: TStringsArray;
function StrLen(s: PChar): Integer; external 'strlen@libc.so.6 cdecl delayload';
function Mine(s: PChar): Integer; begin Result := StrLen(s) end;
begin
  p := @Mine; if p <> nil then b := Byte(p('x'));
  v.Items[1].Name := [1, 'a']; Watched := v div 2;
  u := IUnknown(d.Next(b)); d := nil;
  list := ['a', FileName]; Log([b, Now, SizeOf(Word)])
end.
